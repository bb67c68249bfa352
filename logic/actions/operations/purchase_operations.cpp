/*
 * Charges the wallet for an inventory slot or for energy, and hands over the goods only when the
 * wallet answers UsageOk. The Payment carries the price asked even after a refusal, so the caller
 * can tell what was missing. An in-app product takes no such path: it is consumed without the
 * wallet being asked for a price here.
 */
#include "logic/actions/operations/purchase_operations.h"

#include "logic/config/shared_game_config.h"
#include "logic/config/shared_globals.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/items/shop_item.h"

namespace GameLogic::MasterFunctions {

Payment TryToBuyExtraInventorySlot(BoardInventory& inventory, PlayerModel& player) {
    // Read before Size grows, so the Payment reports the price of this slot and not of the one
    // after it.
    const int32_t price = InventoryExtensions::InventorySlotPrice(inventory, *player.Config().InventorySettings);
    const CurrencyUsageResult result = player.Wallet->TryToUseCoins(price, CurrencySink::BuyExtraInventorySlot);
    if (result == CurrencyUsageResult::UsageOk) ++inventory.Size;
    return {result, Currencies::Coins, price};
}

Payment TryToBuyEnergy(PlayerModel& player, const EnergyItem& energy, const AnalyticsContext& context) {
    const auto [currency, amount] = energy.GetPrice(player);
    const CurrencyUsageResult result =
        player.Wallet->TryToUse(currency, amount, CurrencySink::BuyMoreEnergyPopup, ItemType::None, nullptr, context);
    if (result == CurrencyUsageResult::UsageOk) energy.CallAfterPurchase(player);
    return {result, currency, amount};
}

void ExecuteSuccessfulInAppPurchase(PlayerModel& player, const InAppProductInfo& product) {
    product.Consume(player);
}

} // namespace GameLogic::MasterFunctions
