/*
 * Builds the records and user properties that describe the player, from currencies and rewards to
 * decorations, sign-in methods and daily tasks. Where a function sends both, the event goes first
 * and the property after it. Balances and levels are read from the model at the time of the call,
 * so a currency change or a new level must already be in the model when it is reported.
 * DecorationSlotChanged is the exception: it works out the count after the change itself.
 */
#include "client/analytics/builders/player_analytics.h"

#include "engine/platform/device.h"
#include "logic/board/item_type.h"
#include "logic/board/items/item_definition.h"
#include "logic/player/player_identity.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/config/language_info.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/unicode.h"
#include "sdk/core/time/date_time.h"

namespace Client {

using namespace GameLogic;
using Record = CommonAnalyticsEventData;

namespace {

// User properties are pairs of strings, so a value of another type is turned into text here.
UserProperty Property(std::string key, const auto& value) {
    return {std::move(key), Format("{0}", value)};
}

// Fills what gains and losses have in common. The tag is left to the callers, because Reason is a
// source in a gain and a sink in a loss, and the record has a field for each.
template <class Reason>
Record CurrencyRecord(AnalyticsEventType type, const PlayerModel& player, const CurrencyChange<Reason>& change) {
    Record record(type);
    record.ItemName = ToString(change.Item);
    record.GameResourceCost = {change.Currency, static_cast<int32_t>(change.Amount())};
    record.SoftCost = static_cast<int32_t>(change.FreeAmount);
    record.HardCost = static_cast<int32_t>(change.BoughtAmount);
    // Stays unset when the change names no event currency; CurrencyAnalyticsName reads it for the
    // event kind.
    if (change.EventCurrency != nullptr) record.EventCurrencyId = change.EventCurrency.ToString();
    // The balances are read from the wallet, not derived from the change. If 30 free coins are
    // gained on top of 100, the free saldo is 130 only once the wallet has been updated.
    record.NewFreeCurrencySaldo = player.Wallet->GetCurrencyAmountFree(change.Currency, change.EventCurrency);
    record.NewHardCurrencySaldo = player.Wallet->GetCurrencyAmountHard(change.Currency, change.EventCurrency);
    // Two tests, since the change may have no context and a context may have no text.
    if (change.Context && change.Context->Context) record.Context = *change.Context->Context;
    return record;
}

template <class... Kinds>
bool IsAnyOf(const PlayerReward& reward) {
    // A failed cast is null, so the fold is true as soon as one kind matches; classes derived from
    // a listed kind match as well.
    return (dynamic_cast<const Kinds*>(&reward) || ...);
}

} // namespace

namespace GenericAnalyticsExtensions {

void ItemDiscovered(IAnalyticsCollector& analytics, ItemType itemType) {
    Record record(AnalyticsEventType::ItemDiscoveredEvent);
    record.ItemName = ToString(itemType);
    analytics.RegisterEvent(record);
}

void CurrencyReceived(IAnalyticsCollector& analytics, const PlayerModel& player, const CurrencyGain& gain) {
    Record record = CurrencyRecord(AnalyticsEventType::CurrencyGainEvent, player, gain);
    record.CurrencySourceTag = gain.Reason;
    analytics.RegisterEvent(record);
    UpdateCurrenciesProperties(analytics, player);
}

void CurrencySpent(IAnalyticsCollector& analytics, const PlayerModel& player, const CurrencyLoss& loss) {
    Record record = CurrencyRecord(AnalyticsEventType::CurrencySinkEvent, player, loss);
    record.CurrencySinkTag = loss.Reason;
    analytics.RegisterEvent(record);
    UpdateCurrenciesProperties(analytics, player);
}

void UpdateCurrenciesProperties(IAnalyticsCollector& analytics, const PlayerModel& player) {
    const Wallet& wallet = *player.Wallet;
    const ProgressState& progress = *player.ProgressState;
    // These balances go out together whichever currency changed, so a change of coins also
    // refreshes the diamonds and the event progress.
    analytics.UpdateProperties({
        Property("saldo_diamond", wallet.GetAmountOfDiamonds()),
        Property("saldo_diamond_purchased", wallet.GetAmountOfHardDiamonds()),
        Property("saldo_coins", wallet.GetAmountOfCoins()),
        Property("saldo_coins_purchased", wallet.GetAmountOfHardCoins()),
        Property("saldo_event1_progress", progress.GetEventProgress(MergeBoardId::LegacyEventOrrith)),
        Property("saldo_event2_progress", progress.GetEventProgress(MergeBoardId::LegacyEventQuessaVintha)),
        Property("saldo_event3_progress", progress.GetEventProgress(MergeBoardId::LegacyEventCassimer)),
    });
}

void HaveNotEnoughCurrency(IAnalyticsCollector& analytics, std::string description) {
    Record record(AnalyticsEventType::InfoEvent, "NEGATIVE_CURRENCY_AMOUNT");
    record.ItemName = std::move(description);
    analytics.RegisterEvent(record);
}

void ErrorOccurred(IAnalyticsCollector& analytics, std::string title, std::string description) {
    Record record(AnalyticsEventType::ErrorEvent, std::move(title));
    record.ItemName = std::move(description);
    analytics.RegisterEvent(record);
}

void UpdateSessionProperties(IAnalyticsCollector& analytics, const PlayerModel& player) {
    analytics.UpdateProperties({
        Property("saldo_energy", player.Wallet->GetAmountOfEnergy()),
        Property("player_level", player.PlayerLevel()),
        Property("decoration_count_owned", player.ProgressState->GetOwnedDecorationCount()),
        Property("decoration_count_visible", player.ProgressState->GetVisibleDecorationCount()),
    });
    analytics.UpdateProperties({
        Property("internet_reachability", Engine::Device::Current().Reachability),
        Property("localization_language", player.Language->ConfigKey()),
    });
}

void UpdateAuthProperties(IAnalyticsCollector& analytics, const PlayerModel& player,
                          const AuthenticationKey* justAttached) {
    if (player.AttachedAuthMethods.IsEmpty()) return;

    std::vector<AuthenticationPlatform> platforms;
    for (const auto& [key, entry] : player.AttachedAuthMethods) platforms.push_back(key.Platform);
    // The new key may not be in the model yet. It is added only if it is missing there, so that
    // the same key does not list its platform twice.
    if (justAttached && !player.AttachedAuthMethods.ContainsKey(*justAttached))
        platforms.push_back(justAttached->Platform);
    analytics.UpdateProperties({{"attached_auth_methods", Join(";", platforms)}});
}

void AuthMethodAttached(IAnalyticsCollector& analytics, AuthenticationPlatform platform, std::string_view status) {
    constexpr int32_t MaxStatusLength = 64;
    Record record(AnalyticsEventType::AttachAuthMethod, ToString(platform));
    // A longer status is cut to the limit; the platform travels as the event name, not as a
    // parameter.
    record.Parameters = {{"auth_status", std::string(Utf16Prefix(status, MaxStatusLength))}};
    analytics.RegisterEvent(record);
}

void AcceptedToS(IAnalyticsCollector& analytics) {
    Record record(AnalyticsEventType::ToSAccepted, "terms_of_service_accepted");
    record.ItemName = ToString(TOSAcceptance::AcceptedVersion2);
    analytics.RegisterEvent(record);
}

void PlayerReward(IAnalyticsCollector& analytics, const GameLogic::PlayerReward& reward, CurrencySource source) {
    // These kinds end here without an event. A kind must appear either in this list or in the
    // chain below, or the call throws, so a new reward class needs a place in one of them.
    if (IsAnyOf<RewardCoins, RewardDiamonds, RewardEnergy, RewardIAP, RewardExperience, RewardEventCurrency,
                RewardScrews>(reward))
        return;

    Record record(AnalyticsEventType::PlayerRewardGained, "player_reward_gained");
    record.CurrencySourceTag = source;
    if (const auto* decoration = dynamic_cast<const RewardDecoration*>(&reward)) {
        record.ItemName = decoration->DecorationId.ToString();
        record.Parameters = {{"reward_type", "reward_decoration"}, {"amount", 1}};
    } else if (const auto* points = dynamic_cast<const RewardEventPoints*>(&reward)) {
        // Points have no item of their own: the name is set but empty, and the event's id goes
        // into the parameters.
        record.ItemName = "";
        record.Parameters = {{"reward_type", "reward_event_points"},
                             {"event_id", points->EventId.ToString()},
                             {"amount", points->Amount}};
    } else if (const auto* item = dynamic_cast<const RewardItem*>(&reward)) {
        record.ItemName = ToString(item->Item().ConfigKey);
        record.Parameters = {{"reward_type", "reward_item"}, {"amount", item->Amount}};
    } else {
        // Thrown before anything is registered for this reward, so no half-filled record reaches
        // the sinks.
        throw ArgumentException("This kind of reward has no analytics event.", "playerReward");
    }
    analytics.RegisterEvent(record);
}

void DecorationSlotChanged(IAnalyticsCollector& analytics, const PlayerModel& player, int32_t slotIndex,
                           DecorationId previous, DecorationId next) {
    const auto isShown = [](DecorationId id) { return id != ProgressState::DecorationNone; };
    const auto valueOf = [&](DecorationId id) {
        // An empty slot is DecorationNone for the caller and an absent value in the event.
        return isShown(id) ? AnalyticsValue(id.ToString()) : AnalyticsValue();
    };
    // Expects the model from before the change. With 3 visible, filling an empty slot gives 3 + 1
    // - 0 = 4, swapping one decoration for another 3 + 1 - 1 = 3, and clearing a slot 3 + 0 - 1 =
    // 2. If the model were already updated, the change would be counted twice.
    const int32_t visible = player.ProgressState->GetVisibleDecorationCount() + isShown(next) - isShown(previous);

    Record record(AnalyticsEventType::DecorationSlotChanged, "decoration_slot_changed");
    record.Parameters = {{"decoration_slot_index", slotIndex},
                         {"decoration_id_prev", valueOf(previous)},
                         {"decoration_id_new", valueOf(next)}};
    analytics.RegisterEvent(record);
    analytics.UpdateProperties({Property("decoration_count_visible", visible)});
}

void PlayerLeveledUp(IAnalyticsCollector& analytics, const PlayerModel& player) {
    // Call it after the level has been raised: neither the record nor the property adds one.
    analytics.RegisterEvent(Record(AnalyticsEventType::PlayerLeveledUp, "LevelUp"));
    analytics.UpdateProperties({Property("player_level", player.PlayerLevel())});
}

void SlideChanged(IAnalyticsCollector& analytics, SlideShowId slideShowId, int32_t activeSlide, bool skipped) {
    Record record(AnalyticsEventType::SlideChanged, "slide_changed");
    record.Parameters = {{"slide", activeSlide}, {"slide_show_id", slideShowId.ToString()}, {"skipped", skipped}};
    analytics.RegisterEvent(record);
}

} // namespace GenericAnalyticsExtensions

namespace DailyTasksAnalyticsExtensions {

void DailyTaskOpened(IAnalyticsCollector& analytics) {
    Record record(AnalyticsEventType::DailyTaskUIOpened);
    record.Parameters = {{"local_datetime", TimeStampUtc()}};
    analytics.RegisterEvent(record);
}

// The two item counts are neighbours of the same type, so swapping them compiles; the required
// count comes first.
void DailyTaskCompleted(IAnalyticsCollector& analytics, int32_t taskIndex, std::string requiredItem,
                        int32_t requiredItemCount, int32_t rewardItemCount, std::string rewardItem) {
    Record record(AnalyticsEventType::DailyTaskCompleted);
    record.Parameters = {
        {"state", "completed"},
        {"task_index", taskIndex},
        {"required_item", std::move(requiredItem)},
        {"required_item_count", requiredItemCount},
        {"reward_item", std::move(rewardItem)},
        {"reward_item_count", rewardItemCount},
        {"local_datetime", TimeStampUtc()},
    };
    analytics.RegisterEvent(record);
}

std::string TimeStampUtc() {
    // Moves UTC back by a fixed 8 hours, whatever the device's time zone: 05:00 UTC on the 2nd
    // becomes 21:00 on the 1st. Both daily task events send this value as local_datetime.
    return (DateTime::UtcNow() - VantDuration::FromHours(8)).ToISO8601();
}

} // namespace DailyTasksAnalyticsExtensions
} // namespace Client
