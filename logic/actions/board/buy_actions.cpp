/*
 * Runs purchases of an inventory slot, of energy and of shop items as player actions. Execute
 * first makes its cheap checks, stops there on a dry run, and on commit hands the payment to
 * MasterFunctions. The Payment that comes back is turned into an action result, for energy and
 * shop items by the shared ResultOf. A shop item is handed over only once it has been paid for.
 */
#include "logic/actions/board/buy_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/actions/operations/item_operations.h"
#include "logic/actions/operations/purchase_operations.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/analytics_context.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/items/shop_item.h"
#include "logic/shop/items/shop_item_info.h"
#include "logic/shop/shop_catalog.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(TryMasterFunctionsBuyExtraInventorySlot, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::MasterFunctionsBuyExtraInventorySlot),
    Member(1, MergeBoardId));

VANT_CLASS(TryMasterFunctionsBuyEnergy, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::MasterFunctionsBuyEnergy),
    Member(1, MergeBoardId),
    Member(2, EnergyItemId));

VANT_CLASS(TryMasterFunctionsBuyWithToyCurrency, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::MasterFunctionsBuyWithToyCurrency),
    Member(1, ShopItemId),
    Member(2, MergeBoardId));

namespace {

// Translates a payment already attempted; it charges nothing itself. The caller picks the code for
// a payment that did not go through, so the same outcome reads CannotBuyEnergy for energy and
// NotEnoughCurrency in the shop.
VantActionResult ResultOf(const Payment& payment, VantActionResult whenNotEnough) {
    // Tested first, or a negative amount would be reported as whenNotEnough.
    if (payment.Result == CurrencyUsageResult::CannotUseNegativeAmount)
        return ActionResult::TryingToUseNegativeCurrency;
    return payment.IsPaid() ? ActionResult::Success : whenNotEnough;
}

} // namespace

VantActionResult TryMasterFunctionsBuyExtraInventorySlot::Execute(PlayerModel& player, bool commit) const {
    const Ptr<BoardInventory> inventory = player.GetInventory(MergeBoardId);
    // Comes before the commit test, so a dry run also reports a board without an inventory.
    if (!inventory) return ActionResult::InvalidMergeBoardInventoryId;
    if (!commit) return ActionResult::Success;

    // The answer is delivered for a refused purchase too: the caller gets false along with
    // CannotBuyInventorySlot.
    const bool isBought = MasterFunctions::TryToBuyExtraInventorySlot(*inventory, player).IsPaid();
    ReturnList.Deliver(isBought);
    return isBought ? ActionResult::Success : ActionResult::CannotBuyInventorySlot;
}

VantActionResult TryMasterFunctionsBuyEnergy::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    const ShopItemInfo* row = player.Config().ShopItems.TryGetValue(EnergyItemId);
    // An unknown id and a row that holds another kind of shop item both end as null here, and so
    // as CannotBuyEnergy.
    const EnergyItem* energy = row ? row->ActualItem.As<EnergyItem>() : nullptr;
    if (!energy) return ActionResult::CannotBuyEnergy;

    const AnalyticsContext context = AnalyticsContext::ForItem(MergeBoardId, ItemType::None);
    return ResultOf(MasterFunctions::TryToBuyEnergy(player, *energy, context), ActionResult::CannotBuyEnergy);
}

VantActionResult TryMasterFunctionsBuyWithToyCurrency::Execute(PlayerModel& player, bool commit) const {
    // The offers are generated again from the player's state, so an item that has left the sale is
    // refused even if the view still shows it.
    if (!Contains(DeterministicOfferGenerator::GetShopItems(player), ShopItemId)) {
        return ActionResult::ShopItemNotCurrentlyBeingSold;
    }
    if (!commit) return ActionResult::Success;

    const Shared<const IShopItem> item = ShopItemFinder::FindWith(ShopItemId, player);
    if (!item) return ActionResult::ShopItemNotInShopItemFinder;
    // Without its event, an event board has no pocket: the item would be paid for and lost.
    if (const auto* forBoard = dynamic_cast<const BoardShopItem*>(item.Get());
        forBoard && !player.Wallet->HasPocket(forBoard->BoardId,
                                              PlayerExtensions::FindActiveEventOfBoard(player, forBoard->BoardId))) {
        return ActionResult::ShopItemNotCurrentlyBeingSold;
    }

    // The price is asked of the item for this player at commit; the action carries no price of its
    // own.
    const auto [currency, amount] = item->GetPrice(player);
    // Before "::" the name can only mean the enum type, while the bare ShopItemId is the field. An
    // EnergyItem_ItemRecharge purchase is booked as ShopEnergyPurchase, any other id as
    // FlashSalePurchase.
    const CurrencySink sink = ShopItemId == ShopItemId::EnergyItem_ItemRecharge ? CurrencySink::ShopEnergyPurchase
                                                                                : CurrencySink::FlashSalePurchase;
    const Payment payment =
        MasterFunctions::PayForItem(*player.Wallet, {currency, amount}, sink, MergeBoardId, item->GetShopItemType());
    // Must stay behind the payment check: this call gives the player what was bought.
    if (payment.IsPaid()) item->CallAfterPurchase(player);
    return ResultOf(payment, ActionResult::NotEnoughCurrency);
}

} // namespace GameLogic
