// What each report of a player's state says. `PlayerStateReporter` decides whether it is made.
#include "logic/analytics/board_analytics.h"
#include "logic/analytics/currency_log_events.h"
#include "logic/analytics/economy_analytics.h"
#include "logic/analytics/player_log_events.h"
#include "logic/analytics/session_analytics.h"
#include "logic/analytics/snapshot_analytics.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/merge_board_act.h"
#include "logic/player/player_model.h"
#include "logic/player/player_state_reporter.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/features/purchases/in_app_product_info.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/features/purchases/in_app_purchase_report.h"

namespace GameLogic {
namespace {

// Serves both gains and losses, since each has `Currency` and `Amount()`. Braced initialization
// rejects implicit narrowing, hence the explicit cast; the log entries below are given `Amount()`
// without it.
GameResourceCost ResourceOf(const auto& change) {
    return {change.Currency, static_cast<int32_t>(change.Amount())};
}

} // namespace

void PlayerStateReporter::ReportFirstOpen() const {
    _player.SendAnalyticsEvent(AnalyticsEventFirstOpen(_player));
}

void PlayerStateReporter::ReportSessionStart() const {
    // The four events are built one after another from the live player, so the model must already
    // be in its session-start state. Nothing here asks `IsHeard`; a caller that wants to spare the
    // snapshot and the board state has to ask first.
    _player.SendAnalyticsEvent(AnalyticsEventSessionStart(_player));
    _player.SendAnalyticsEvent(AnalyticsEventPlayerSnapshot(_player, AnalyticsEventPlayerSnapshotType::SessionStart));
    _player.SendAnalyticsEvent(AnalyticEventBoardState(_player));
    _player.SendAnalyticsEvent(AnalyticsEventPlayersSegments(_player));
}

void PlayerStateReporter::ReportSessionEnd() const {
    // The session's length is the current time less the last login: a login at 10:00 and an end at
    // 10:25 give 25 minutes. `LastLoginAt` must therefore still hold the login of the session that
    // is ending.
    _player.SendAnalyticsEvent(AnalyticsEventSessionEnd(_player, _player.CurrentTime() - _player.Stats.LastLoginAt));
    _player.SendAnalyticsEvent(AnalyticsEventPlayerSnapshot(_player, AnalyticsEventPlayerSnapshotType::SessionEnd));
}

void PlayerStateReporter::ReportAuthentication(const AuthenticationKey& key) const {
    // Only the platform comes from `key`. The description of the methods is read from the player,
    // so it reflects what the player holds at the moment of this call.
    _player.SendAnalyticsEvent(
        AnalyticsEventAttachAuthMethod(_player, ToString(key.Platform), DescribeAuthenticationMethods(_player)));
}

void PlayerStateReporter::ReportBoardActs(const std::vector<MergeBoardAct>& acts) const {
    for (const MergeBoardAct& act : acts) {
        // Of all the acts, only decayed bubbles are reported: three acts with one `BubbleDecay`
        // among them send one event.
        if (act.BoardStepResult != BoardStepResult::BubbleDecay) continue;
        // A decay act must carry an item that still has its bubble features, as both are
        // dereferenced here.
        _player.SendAnalyticsEvent(
            AnalyticsEventBubbleExpired(_player, act.Item->ConfigKey, act.Item->BubbleFeatures->OpenQuantity));
    }
}

void PlayerStateReporter::ReportDiscovery(ItemType item) const {
    _player.SendAnalyticsEvent(AnalyticsEventItemDiscovered(_player, item));
}

void PlayerStateReporter::ReportPurchase(const InAppPurchaseReport& report) const {
    const InAppPurchaseEvent& purchase = report.Purchase;
    // Identifiers, status and platform come from the purchase event; the name, index, placement,
    // group and money come from the report around it. The currency code and amount travel as a
    // pair, apart from the product's own price.
    _player.SendAnalyticsEvent(
        AnalyticsEventPurchase(_player, report.ItemName, purchase.PlatformProductId, report.PurchaseIndex,
                               AnalyticsCurrencyCost{report.CurrencyCode, report.Amount}, purchase.TransactionId,
                               purchase.ProductId, purchase.OrderId, report.Product.Price, purchase.Status,
                               purchase.Platform, report.PlacementId, report.GroupId));
}

void PlayerStateReporter::ReportRevenue(const InAppPurchaseEvent& purchase) const {
    // Needs only the purchase event, not the full report, and passes identifiers without an
    // amount.
    _player.SendAnalyticsEvent(AnalyticsEventRevenue(_player, purchase.GameProductAnalyticsId, purchase.TransactionId,
                                                     purchase.OrderId, purchase.PlatformProductId));
}

void PlayerStateReporter::ReportGain(const CurrencyGain& gain) const {
    const Wallet& wallet = *_player.Wallet;
    const ProgressState& progress = *_player.ProgressState;
    // These are the wallet's balances when the callback runs, not the size of the change, which is
    // in `gain.FreeAmount` and `gain.BoughtAmount`.
    const int64_t free = wallet.GetCurrencyAmountFree(gain.Currency, gain.EventCurrency);
    const int64_t bought = wallet.GetCurrencyAmountHard(gain.Currency, gain.EventCurrency);

    // A board with no stored progress is reported as 0, so the event cannot tell it from one that
    // was just reset.
    _player.SendAnalyticsEvent(
        AnalyticsEventCurrencyGained(_player, gain.Reason, ResourceOf(gain), gain.FreeAmount, gain.BoughtAmount, free,
                                     bought, wallet.GetAmountOfHardDiamonds(), wallet.GetAmountOfHardCoins(),
                                     progress.GetEventProgress(MergeBoardId::LegacyEventOrrith),
                                     progress.GetEventProgress(MergeBoardId::LegacyEventQuessaVintha),
                                     progress.GetEventProgress(MergeBoardId::LegacyEventCassimer), gain.Context.Get()));
    // The log gets one combined balance: 30 free and 12 bought are written as 42.
    const auto logEntry = PlayerEvents::GetCurrencyGainedEvent(gain.Currency, gain.Amount(), gain.Reason, free + bought,
                                                               gain.Item, gain.Context.Get());
    _player.CollectPlayerEvent(logEntry.Get());
}

void PlayerStateReporter::ReportLoss(const CurrencyLoss& loss) const {
    const int64_t free = _player.Wallet->GetCurrencyAmountFree(loss.Currency, loss.EventCurrency);
    const int64_t bought = _player.Wallet->GetCurrencyAmountHard(loss.Currency, loss.EventCurrency);

    _player.SendAnalyticsEvent(AnalyticsEventCurrencySink(_player, loss.Reason, ResourceOf(loss), loss.FreeAmount,
                                                          loss.BoughtAmount, free, bought, loss.Context.Get()));
    // The item comes before the balance here, while `GetCurrencyGainedEvent` takes the balance
    // first. Keep the two orders apart when changing either call.
    const auto logEntry = PlayerEvents::GetCurrencyUsedEvent(loss.Currency, loss.Amount(), loss.Reason, loss.Item,
                                                             free + bought, loss.Context.Get());
    _player.CollectPlayerEvent(logEntry.Get());
}

void PlayerStateReporter::ReportPocketAddition(const PocketChange& change) const {
    // Goes to the event log alone, with no analytics event. `OnPocketChanged` lets only additions
    // through, so `ChangeType` is `Added` here.
    _player.CollectPlayerEvent(PlayerPocketChanged(change.Item, change.BoardId, change.Count, change.ChangeType));
}

} // namespace GameLogic
