/*
 * Renews the shop's stock, either because a regular roll is due or because the player pays for it,
 * and notes when the shop offer was seen. Both kinds of renewal go through RollStock. Only the
 * regular roll updates the stored cycle number, refresh time and logic version, which is why a
 * paid one leaves the schedule alone.
 */
#include "logic/actions/shop/stock_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/board/item_type.h"
#include "logic/config/shared_game_config.h"
#include "logic/config/shared_globals.h"
#include "logic/player/player_local_calendar.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/rotating/rotating_offers.h"
#include "logic/shop/shop_catalog.h"
#include "logic/shop/store_status.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

void RollStock(PlayerModel& player) {
    // The rotating offer is stored before the shop items are generated, and both are derived from
    // the player, so the second call already works on a model that holds the new offer. Changing
    // the order may change the stock.
    player.StoreStatus->ResetRotatingOffer(DeterministicOfferGenerator::GetRotatingOfferItems(player));
    player.StoreStatus->SetCurrentShopItems(DeterministicOfferGenerator::GetShopItems(player));
}

} // namespace

VANT_CLASS(TryRollShopItems, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::RollShopItems));

VantActionResult TryRollShopItems::Execute(PlayerModel& player, bool commit) const {
    StoreStatus& store = *player.StoreStatus;
    const PlayerLocalTime localTime = player.CurrentLocalTime();
    const int64_t cycle = PlayerLocalCalendar::CalculateCurrentQuarterCycleNumberFromLocalEpoch(localTime);
    const VantDuration period = player.Config().SharedGlobals->ShopRefreshDuration;

    // A new logic version makes both schedules due at once, whatever their own records say.
    // Otherwise each is judged alone, and one being due is enough for the action to go ahead.
    const bool isNewVersion = store.ShouldDoUpdateBasedOnLogicVersion(player.LogicVersion);
    const bool isStockDue = isNewVersion || store.ShouldDoQuarterlyUpdate(cycle);
    const bool isPeriodDue = isNewVersion || store.ShouldDoDynamicUpdate(period, player.CurrentTime());
    if (!isStockDue && !isPeriodDue) return ActionResult::ShopItemsRollNotDue;
    if (!commit) return ActionResult::Success;

    if (isStockDue) {
        RollStock(player);
        store.SetLastQuarterlyCycleNumber(cycle);
    }
    if (isPeriodDue) {
        // Stores the start of the running period and not the moment of this roll, so a late visit
        // does not push later refreshes back. With a period of 8 hours and the next cycle starting
        // at 16:00, a roll at 11:00 stores 08:00.
        store.SetLastDynamicRefreshTime(PlayerLocalCalendar::GetExactTimeOfNextDynamicCycleStart(localTime, period) -
                                        period);
    }
    // Recorded whichever schedule was due, so that this version no longer counts as new at the
    // next attempt.
    store.SetLastCycleLogicVersion(player.LogicVersion);
    return ActionResult::Success;
}

VANT_CLASS(ForceResetRotatingOffer, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::ForceResetRotatingOffer),
    Member(1, MergeBoardId));

VantActionResult ForceResetRotatingOffer::Execute(PlayerModel& player, bool commit) const {
    constexpr ShopPrice Price = RotatingOfferExtensions::ResetCost;
    // The payment below does not look at its result and relies on this test. Both must therefore
    // name the same currency and amount, and nothing may spend from the wallet in between.
    if (!player.Wallet->CanAfford(Price.Currency, Price.Amount)) return ActionResult::NotEnoughCurrency;
    if (!commit) return ActionResult::Success;

    player.Wallet->TryToUse(Price.Currency, Price.Amount, CurrencySink::RefreshShopItems, ItemType::None, nullptr,
                            AnalyticsContext::ForItem(MergeBoardId, ItemType::None));
    RollStock(player);
    return ActionResult::Success;
}

VANT_CLASS(SetShopOfferLastOpened, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::SetShopOfferLastOpened));

VantActionResult SetShopOfferLastOpened::Execute(PlayerModel& player, bool commit) const {
    // There is nothing to refuse here: a dry run changes nothing and succeeds just as the commit
    // does.
    if (commit) player.StoreStatus->SetShopOfferLastSeen();
    return ActionResult::Success;
}

} // namespace GameLogic
