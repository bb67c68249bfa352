/*
 * Registers the player properties with the serializer and computes their values from the player
 * model. Most properties derive their value from the player alone; the questions also unpack a
 * constant that comes with the condition. Values that live in the game's own state are reached
 * through Game(), which casts the model, while those that can simply answer no use dynamic_cast
 * instead. The helpers in the unnamed namespace hold the shared work: cutoff times, the search for
 * item requirements, and date parsing. Nothing is cached, so each call reflects the player's state
 * and clock at that moment.
 */
#include "logic/player/properties/player_properties.h"

#include <algorithm>

#include "logic/board/items/item_definition.h"
#include "logic/config/game_feature_setting.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/board_events/event_task_info.h"
#include "logic/mail/surveys.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/player_identity.h"
#include "logic/player/player_local_calendar.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/store_status.h"
#include "sdk/core/text/strings.h"
#include "sdk/core/time/date_time.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// Each property registered here has a type code of its own: 1 and 2 for the currencies, then 1000
// to 1025. A new property needs one that is not yet taken.
VANT_CLASS(PlayerPropertyIdDiamonds, "GameLogic.Player.Properties",
    Base(Int64Property), TypeCode(1));

VANT_CLASS(PlayerPropertyIdCoins, "GameLogic.Player.Properties",
    Base(Int64Property), TypeCode(2));

VANT_CLASS(PlayerPropertyLastKnownCountry, "GameLogic.Player.Properties",
    Base(TextProperty), TypeCode(1000));

VANT_CLASS(PlayerPropertyAccountCreatedAt, "GameLogic.Player.Properties",
    Base(TimeProperty), TypeCode(1001));

VANT_CLASS(PlayerPropertyAccountAge, "GameLogic.Player.Properties",
    Base(DurationProperty), TypeCode(1002));

VANT_CLASS(PlayerPropertyTimeSinceLastLogin, "GameLogic.Player.Properties",
    Base(DurationProperty), TypeCode(1003));

VANT_CLASS(PlayerPropertyPlayerLevel, "GameLogic.Player.Properties",
    Base(Int32Property), TypeCode(1004), AllowNoMembers);

VANT_CLASS(PlayerPropertyUsdSpent, "GameLogic.Player.Properties",
    Base(F64Property), TypeCode(1005));

VANT_CLASS(PlayerPropertyEventProgressReachedLevel3, "GameLogic.Player.Properties",
    Base(TextQuestion), TypeCode(1006));

VANT_CLASS(PlayerPropertyMergeGoalCompleted, "GameLogic.Player.Properties",
    Base(HotspotQuestion), TypeCode(1007));

VANT_CLASS(PlayerPropertyMergeGoalVisible, "GameLogic.Player.Properties",
    Base(HotspotQuestion), TypeCode(1008));

VANT_CLASS(PlayerPropertySelectedLanguage, "GameLogic.Player.Properties",
    Base(TextProperty), TypeCode(1009));

VANT_CLASS(PlayerPropertyCurrentEvent, "GameLogic.Player.Properties",
    Base(TextProperty), TypeCode(1010));

VANT_CLASS(PlayerPropertyEventTimeRemaining, "GameLogic.Player.Properties",
    Base(DurationProperty), TypeCode(1011));

VANT_CLASS(PlayerPropertyAssociationIdGroup, "GameLogic.Player.Properties",
    Base(Int32Property), TypeCode(1012), AllowNoMembers);

VANT_CLASS(PlayerPropertyLastLoginClientVersion, "GameLogic.Player.Properties",
    Base(TextProperty), TypeCode(1013));

VANT_CLASS(PlayerPropertySurveyAnswered, "GameLogic.Player.Properties",
    Base(SurveyQuestion), TypeCode(1014));

VANT_CLASS(PlayerPropertySurveyAborted, "GameLogic.Player.Properties",
    Base(SurveyQuestion), TypeCode(1015));

VANT_CLASS(PlayerPropertyHighestTransactionPriceLast30Days, "GameLogic.Player.Properties",
    Base(F64Property), TypeCode(1016));

// The item is registered as a member, so it belongs to the property itself and one class can ask
// about different items. The questions above get their subject from the condition's constant
// instead.
VANT_CLASS(PlayerHasAnRequirementForAnItem, "GameLogic.Player.Properties",
    Base(BoolProperty), TypeCode(1017),
    Member(1, RequiredItem));

VANT_CLASS(PlayerHasSeasonalEventActive, "GameLogic.Player.Properties",
    Base(BoolProperty), TypeCode(1018),
    Member(1, RequiredEvent));

VANT_CLASS(PlayerHasBoardEventActive, "GameLogic.Player.Properties",
    Base(BoolProperty), TypeCode(1019),
    Member(1, RequiredBoardEvent));

VANT_CLASS(PlayerSessionsInLastNDays, "GameLogic.Player.Properties",
    Base(Int32Property), TypeCode(1020),
    Member(1, Days));

VANT_CLASS(PlayerIsDeveloper, "GameLogic.Player.Properties",
    Base(BoolProperty), TypeCode(1021));

// The constructor parameters are both registered, because the answer depends on the item and on
// the length of the window.
VANT_CLASS(PlayerHasBoughtShopItem, "GameLogic.Player.Properties",
    Base(Int32Property), TypeCode(1022),
    Member(1, ShopItemId),
    Member(2, Days));

VANT_CLASS(PlayerParticipatedInExperiment, "GameLogic.Player.Properties",
    Base(BoolProperty), TypeCode(1023),
    Member(1, Experiment),
    Member(2, VariantId));

// Uses both ways of passing a parameter: the platform is a member of the property, the date comes
// as the constant.
VANT_CLASS(PlayerHasSocialLogin, "GameLogic.Player.Properties",
    Base(TextQuestion), TypeCode(1024),
    Member(1, Platform));

VANT_CLASS(PlayerNotCompletedAny12TraitsSurveys, "GameLogic.Player.Properties",
    Base(BoolProperty), TypeCode(1025));

namespace {

// For properties that have no meaningful answer without the game's model. Those that should answer
// false for another kind of model must not go through here.
const PlayerModel& Game(const IPlayerModelBase& player) {
    return Cast<PlayerModel>(player);
}

// Steps back from the current moment, not from midnight: 7 days before Monday 15:00 is the
// previous Monday 15:00. A caller that wants calendar days has to convert the result itself, as
// PlayerHasBoughtShopItem does.
VantTime DaysAgo(const IPlayerModelBase& player, int32_t days) {
    return player.CurrentTime() - VantDuration::FromDays(days);
}

// A template because hotspots and event tasks are unrelated types that both carry a Requirements
// list.
template <class Owner>
bool RequiresItem(const Owner& owner, ItemType item) {
    // OrEmpty lets an owner without a requirement list count as one that asks for nothing.
    return std::ranges::any_of(owner.Requirements.OrEmpty(), [&](Ptr<const PlayerRequirement> requirement) {
        // The list mixes kinds of requirement. The cast gives null for those that are not about
        // items, and the test on the next line passes over them.
        const auto* items = requirement.As<PlayerItemRequirement>();
        return items && items->Item().ConfigKey == item;
    });
}

// Only hotspots visible to the player are searched, so an item needed later does not count yet. A
// visible id with no definition in the config is skipped, and the search goes on with the next.
bool HotspotWantsItem(const PlayerModel& player, ItemType item) {
    return std::ranges::any_of(player.ProgressState->GetVisibleHotspots(), [&](HotspotId id) {
        const HotspotDefinition* hotspot = player.Config().HotspotDefinitions.TryGetValue(id);
        return hotspot && RequiresItem(*hotspot, item);
    });
}

// Goes from the active board events to their available tasks and on to the requirements of each
// task, and stops at the first match.
bool EventTaskWantsItem(const PlayerModel& player, ItemType item) {
    const SharedGameConfig& config = player.Config();
    const GameFeatureSetting* events = config.GameFeatures.TryGetValue(GameFeatureId::GameEvents);
    // The events feature must be configured and unlocked for this player before any event is
    // looked at. PlayerHasSeasonalEventActive below makes a looser check, so the two can differ
    // for the same player.
    if (!events || !events->IsFeatureUnlocked(player)) return false;

    for (const BoardEventModel* event : player.BoardEvents->GetActiveStates(player)) {
        // An event without a task list adds nothing, and a task id that the config does not know
        // is passed over below.
        for (const EventTaskId id : event->AvailableTaskIds.OrEmpty()) {
            const EventTaskInfo* task = config.EventTasks.TryGetValue(id);
            if (task && RequiresItem(*task, item)) return true;
        }
    }
    return false;
}

/// Day, month and year, optionally with a time of day. The international form is understood too.
VantTime ParseFinnishDate(std::string_view text) {
    // The day comes first in both patterns, so "1/2/2022" is 1 February. The loop variable is a
    // std::string because date + time below must join text, which two character pointers cannot
    // do.
    for (const std::string date : {"d.M.yyyy", "d/M/yyyy"}) {
        // The empty entry stands for a date without a time. Two date patterns and five time
        // patterns make ten exact formats, tried in order: "31.12.2021 18.30" fails on "d.M.yyyy"
        // and matches on "d.M.yyyy H.mm".
        for (const char* time : {"", " H.mm", " H.mm.ss", " H:mm", " H:mm:ss"}) {
            if (const auto parsed = DateTime::TryParseExact(text, date + time)) return VantTime::FromDateTime(*parsed);
        }
    }
    // Reached only when none of the ten exact formats fits.
    if (const auto parsed = DateTime::TryParseISO8601(text)) return VantTime::FromDateTime(*parsed);
    // Unreadable text raises an error instead of turning into some default date, which would
    // quietly change who matches. PlayerHasSocialLogin does not catch it, so it reaches whoever
    // evaluates the condition.
    throw FormatException(Format("'{0}' is not a date and time", QuotedValue(text)));
}

} // namespace

int64_t PlayerPropertyIdDiamonds::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    return Game(player).Wallet->GetAmountOfDiamonds();
}

int64_t PlayerPropertyIdCoins::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    return Game(player).Wallet->GetAmountOfCoins();
}

// The location may be unset, so it is tested before its country is read.
Nullable<std::string> PlayerPropertyLastKnownCountry::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    return player.LastKnownLocation ? player.LastKnownLocation->Country.IsoCode : nullptr;
}

VantTime PlayerPropertyAccountCreatedAt::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    return player.Stats.CreatedAt;
}

// Measured against the player model's clock, not the system's, so it agrees with the other
// time-based properties here.
VantDuration PlayerPropertyAccountAge::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    return player.CurrentTime() - player.Stats.CreatedAt;
}

VantDuration PlayerPropertyTimeSinceLastLogin::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    return player.CurrentTime() - player.Stats.LastLoginAt;
}

int32_t PlayerPropertyPlayerLevel::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    return player.GetPlayerLevel();
}

// Walks the whole purchase history on each call; there is no running total to keep in step.
F64 PlayerPropertyUsdSpent::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    F64 total;
    for (const auto& purchase : player.InAppPurchaseHistory) {
        // The current config is asked first. A purchase recorded at 4.99 whose product now costs
        // 2.99 adds 2.99; if the product is gone from the config, it adds the recorded 4.99.
        const InAppProductInfo* product = Game(player).Config().InAppProducts.TryGetValue(purchase->ProductId);
        total = total + (product ? product->Price : purchase->ReferencePrice);
    }
    return total;
}

bool PlayerPropertyEventProgressReachedLevel3::GetTypedValueForPlayer(const IPlayerModelBase& player,
                                                                      const PlayerPropertyConstant& constant) const {
    const auto boardId = MergeBoardId::FromString(GetConstant(constant));
    // Progress beyond 3 counts as well: 2 gives false, 3 and 4 give true.
    return Game(player).ProgressState->GetEventProgress(boardId) >= 3;
}

// The constant is a hotspot id. Completion is asked of the progress state, separately from the
// visibility asked below.
bool PlayerPropertyMergeGoalCompleted::GetTypedValueForPlayer(const IPlayerModelBase& player,
                                                              const PlayerPropertyConstant& constant) const {
    return Game(player).ProgressState->HasHotspotBeenCompleted(GetConstant(constant));
}

bool PlayerPropertyMergeGoalVisible::GetTypedValueForPlayer(const IPlayerModelBase& player,
                                                            const PlayerPropertyConstant& constant) const {
    return Game(player).ProgressState->IsHotspotVisible(GetConstant(constant));
}

Nullable<std::string> PlayerPropertySelectedLanguage::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    return player.Language->LanguageId.Value();
}

Nullable<std::string> PlayerPropertyCurrentEvent::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    const MergeBoardId boardId = Game(player).ProgressState->GetCurrentStoryEventBoardId();
    // Without a story event the board id is empty, and the property has no value rather than an
    // empty text.
    if (!boardId) return nullptr;
    return boardId.Value();
}

// The difference is not clamped at zero: an end time two hours ago gives minus two hours.
VantDuration PlayerPropertyEventTimeRemaining::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    return Game(player).ProgressState->GetEndTimeOfCurrentEventBoard() - player.CurrentTime();
}

int32_t PlayerPropertyAssociationIdGroup::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    return Game(player).PlayerIdentity->GetAssociationIdHashCodeMod();
}

Nullable<std::string> PlayerPropertyLastLoginClientVersion::GetTypedValueForPlayer(
    const IPlayerModelBase& player) const {
    return player.Stats.LastClientVersion;
}

// The constant wraps the survey's number in a SurveyString, and only that number is used for the
// lookup.
bool PlayerPropertySurveyAnswered::GetTypedValueForPlayer(const IPlayerModelBase& player,
                                                          const PlayerPropertyConstant& constant) const {
    return Game(player).Surveys->IsAnswered(GetConstant(constant).Id);
}

bool PlayerPropertySurveyAborted::GetTypedValueForPlayer(const IPlayerModelBase& player,
                                                         const PlayerPropertyConstant& constant) const {
    return Game(player).Surveys->IsAborted(GetConstant(constant).Id);
}

// Unlike PlayerPropertyUsdSpent, this uses the price recorded with the purchase and never looks at
// the config. A product bought for 4.99 and now sold at 2.99 counts here as 4.99.
F64 PlayerPropertyHighestTransactionPriceLast30Days::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    const VantTime since = DaysAgo(player, 30);
    F64 highest;
    for (const auto& purchase : player.InAppPurchaseHistory) {
        // The start of the window is included: a purchase made exactly 30 days ago still counts.
        // When nothing falls inside it, the initial value of highest is returned.
        if (purchase->PurchaseTime >= since) highest = F64::Max(highest, purchase->ReferencePrice);
    }
    return highest;
}

bool PlayerHasAnRequirementForAnItem::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    // Another kind of model gives a null pointer, and so false, where Game() would throw.
    const auto* game = dynamic_cast<const PlayerModel*>(&player);
    // Event tasks are searched only when no visible hotspot wants the item.
    return game && (HotspotWantsItem(*game, RequiredItem) || EventTaskWantsItem(*game, RequiredItem));
}

std::string PlayerHasAnRequirementForAnItem::DisplayName() const {
    return Format("Player has an item requirement for {0}", RequiredItem);
}

bool PlayerHasSeasonalEventActive::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    const auto* game = dynamic_cast<const PlayerModel*>(&player);
    if (!game) return false;
    const GameFeatureSetting* events = game->Config().GameFeatures.TryGetValue(GameFeatureId::GameEvents);
    // Tests the feature's general switch, IsEnabled, and not IsFeatureUnlocked, so the player's
    // own progress plays no part. The null test has to come first, because the config may lack the
    // entry.
    return events && events->IsEnabled && game->BoardEvents->IsActive(RequiredEvent, player);
}

std::string PlayerHasSeasonalEventActive::DisplayName() const {
    return Format("Player has an active seasonal event {0}", RequiredEvent);
}

// Both parts must hold: the current story event uses the required board, and its status is
// Started. The right board in any other status gives false.
bool PlayerHasBoardEventActive::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    const auto* game = dynamic_cast<const PlayerModel*>(&player);
    if (!game) return false;
    const ProgressState& progress = *game->ProgressState;
    return progress.GetCurrentStoryEventBoardId() == RequiredBoardEvent &&
           progress.GetCurrentEventBoardStatus() == CalendarBoardEventStatus::Started;
}

std::string PlayerHasBoardEventActive::DisplayName() const {
    return Format("Player has board event {0} active.", RequiredBoardEvent);
}

int32_t PlayerSessionsInLastNDays::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    const VantTime since = DaysAgo(player, Days);
    // The cutoff itself is included. With Days = 7 at Monday 15:00, a login at 15:00 the Monday
    // before counts and one at 14:59 does not.
    const auto isRecent = [&](const PlayerLoginEvent& login) { return login.Timestamp >= since; };
    return static_cast<int32_t>(std::ranges::count_if(player.LoginHistory, isRecent));
}

std::string PlayerSessionsInLastNDays::DisplayName() const {
    return Format("Player number of sessions in last {0} days", Days);
}

bool PlayerIsDeveloper::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    return player.IsDeveloper;
}

int32_t PlayerHasBoughtShopItem::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    // Both sides are turned into day numbers in the player's local calendar, so the time of day
    // drops out. With Days = 1 on Tuesday at 15:00, the earliest day is Monday, and a purchase at
    // 00:05 on Monday counts although it is more than 24 hours old.
    const int64_t earliestDay = PlayerLocalCalendar::LocalDaySinceEpoch(player, DaysAgo(player, Days));
    const auto isRecent = [&](const auto& record) {
        return PlayerLocalCalendar::LocalDaySinceEpoch(player, record.LastPurchase) >= earliestDay;
    };
    // Counts the records tracked for this one item. Each is judged by its LastPurchase alone and
    // adds at most one to the result.
    return static_cast<int32_t>(
        std::ranges::count_if(Game(player).StoreStatus->TrackedItemPurchases(ShopItemId), isRecent));
}

std::string PlayerHasBoughtShopItem::DisplayName() const {
    return Format("Player has bought shop item {0} in last {1} days.", ShopItemId, Days);
}

bool PlayerParticipatedInExperiment::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    throw InvalidOperationException(
        "PlayerParticipatedInExperiment player property can only be evaluated in server context.");
}

std::string PlayerParticipatedInExperiment::DisplayName() const {
    // The variant part brings its own leading space, so the text ends neatly after the experiment
    // when no variant is set.
    const std::string variant = VariantId ? Format(" in variant {0}", VariantId) : "";
    return Format("Player participated in experiment {0}{1}", Experiment, variant);
}

// One matching sign-in is enough; the player may have others attached on the same or other
// platforms.
bool PlayerHasSocialLogin::GetTypedValueForPlayer(const IPlayerModelBase& player,
                                                  const PlayerPropertyConstant& constant) const {
    const std::string& date = GetConstant(constant).OrEmpty();
    // An empty constant means no date limit in practice: the cutoff becomes the epoch, and
    // sign-ins attached later than that pass.
    const VantTime since = date.empty() ? VantTime::Epoch : ParseFinnishDate(date);
    for (const auto& [key, entry] : player.AttachedAuthMethods) {
        // The comparison is strict: a sign-in attached at exactly the given moment does not count.
        if (key.Platform == Platform && entry.AttachedAt > since) return true;
    }
    return false;
}

std::string PlayerHasSocialLogin::DisplayName() const {
    return Format("Player has associated credentials for [platform={0}]", Platform);
}

// A survey counts only once its Completed value is set, so one that was merely begun does not
// change the answer. With no surveys on record the result is true.
bool PlayerNotCompletedAny12TraitsSurveys::GetTypedValueForPlayer(const IPlayerModelBase& player) const {
    const auto isCompleted = [](const Traits12SurveyStatus& survey) { return survey.Completed.HasValue(); };
    return std::ranges::none_of(Game(player).Completed12TraitsSurveys.Values(), isCompleted);
}

} // namespace GameLogic
