// The kinds of analytics events, which the logic and the client share, and the names under which they are reported.
#pragma once

#include <string>
#include <string_view>

#include "sdk/core/enum.h"

namespace GameLogic {

// Every value is written out, so a new entry does not shift the others wherever it is placed. The
// numbers run from 0 to 63 without a gap, which makes 64 the next free one. Logic and client share
// them, so a changed number would mean different kinds on the two sides. The spelling matters as
// well: a kind without a case in CustomEventName is reported under its enumerator's name, so
// renaming DialogueSkip would change what is reported.
VANT_ENUM(AnalyticsEventType,
    None = 0,
    TutorialStepCompleted = 1,
    MergeGoalCompleted = 2,
    OldPlayerReturned = 3,
    PlayerLeveledUp = 4,
    BubblePurchased = 5,
    BubbleExpired = 6,
    CurrencySinkEvent = 7,
    PurchaseEvent = 8,
    MergeGoalUnlocked = 9,
    RevenueEvent = 10,
    ErrorEvent = 11,
    CurrencyGainEvent = 12,
    WarningEvent = 13,
    InfoEvent = 14,
    OfferImpression = 15,
    DialogueSkip = 16,
    ItemDiscoveredEvent = 17,
    EventStateChanged = 18,
    EventProgressCollected = 19,
    EventRewardsCollected = 20,
    DialogueView = 21,
    AttachAuthMethod = 22,
    ItemMerge = 23,
    StoryStepCompleted = 24,
    DailyTaskCompleted = 25,
    DailyTaskUIOpened = 26,
    AudioChanged = 27,
    FirstOpen = 28,
    SessionStart = 29,
    SessionEnd = 30,
    Snapshot = 31,
    SurveyReady = 32,
    SurveyStarted = 33,
    SurveySubmitted = 34,
    SurveyError = 35,
    WebviewError = 36,
    SurveyResults = 37,
    MergeBoardTransition = 38,
    PlayerRewardGained = 39,
    GameEventLevelUp = 40,
    BoardEventTaskChanged = 41,
    DecorationSlotChanged = 42,
    ToSAccepted = 43,
    WebViewMailOpened = 44,
    PlayerIncident = 45,
    BroadcastReceived = 46,
    MailImpression = 47,
    MailOpened = 48,
    GameEventStateChanged = 49,
    TimeSkipBoosterUsed = 50,
    BoardStateSnapshot = 51,
    BoosterUsed = 52,
    ChainCompletionRewardClaimed = 53,
    ConnectionFailed = 54,
    Traits12SurveyCompleted = 55,
    Traits12SurveyStarted = 56,
    PlayersSegments = 57,
    GarageCleanupSlotFilled = 58,
    GarageCleanupEventVisited = 59,
    GarageCleanupBuyNextLevel = 60,
    GarageCleanupSpawnerItemClaimed = 61,
    SlideChanged = 62,
    VideoPlaybackFinished = 63);

namespace AnalyticsCustomEventNames {

// These texts leave the program as event names, so changing one starts a new event for whoever
// evaluates the reports. A constant takes effect through its case in CustomEventName; adding one
// here without a case changes nothing.
constexpr std::string_view MergeGoalUnlocked = "merge_goal_unlocked";
constexpr std::string_view MergeGoalCompleted = "merge_goal_completed";
constexpr std::string_view BubbleExpired = "bubble_expired";
constexpr std::string_view ItemMerge = "item_merge";
// Belongs to PlayerLeveledUp. The text equals EventLevelUp in the Firebase names below, but the
// two constants are independent, so a change to one does not reach the other.
constexpr std::string_view LevelUp = "level_up";
constexpr std::string_view InfoEvent = "info_event";
constexpr std::string_view EventProgressCollected = "event_progress_collected";
// Ends in "purchase", unlike "bubble_expired" with its past tense; a filter on the reports has to
// use this exact form.
constexpr std::string_view BubblePurchased = "bubble_purchase";
// Not to be mixed up with GameEventStateChanged, which is a separate kind with the text
// "game_event_state_changed".
constexpr std::string_view EventStateChanged = "event_state_changed";
// The short constant stands for the kind TutorialStepCompleted.
constexpr std::string_view Tutorial = "tutorial_step_completed";
// The text says "received" where the enumerator says Collected.
constexpr std::string_view EventRewardsCollected = "event_rewards_received";
// The text says "action", although the kind that maps to it is DailyTaskCompleted.
constexpr std::string_view DailyTaskCompleted = "daily_task_action";
constexpr std::string_view FirstOpen = "first_open";
constexpr std::string_view SessionStart = "session_start";
constexpr std::string_view ItemDiscovered = "item_discovered";
// Purchases and revenue are two kinds: PurchaseEvent gives this name, and RevenueEvent gives
// "iap_revenue".
constexpr std::string_view PurchaseEvent = "iap_purchased";
constexpr std::string_view AttachAuthMethod = "attach_auth_method";
constexpr std::string_view SessionEnd = "session_end";
constexpr std::string_view PlayerRewardGained = "player_reward_gained";
constexpr std::string_view DecorationSlotChanged = "decoration_slot_changed";
constexpr std::string_view BoardEventTaskChanged = "board_event_task_changed";
constexpr std::string_view GameEventLevelUp = "game_event_level_up";
constexpr std::string_view SurveyReady = "survey_ready";
constexpr std::string_view SurveyResultsReceived = "survey_results_received";
constexpr std::string_view ToSAccepted = "terms_of_service_accepted";
constexpr std::string_view PlayerIncident = "player_incident";
constexpr std::string_view IAPRevenue = "iap_revenue";
constexpr std::string_view Snapshot = "snapshot";
constexpr std::string_view GameEventStateChanged = "game_event_state_changed";
constexpr std::string_view BoosterUsed = "booster_used";
// Written without an underscore between "board" and "state", unlike the other names built from
// several words.
constexpr std::string_view BoardStateSnapshot = "boardstate_snapshot";
constexpr std::string_view ChainCompletionRewardClaimed = "chain_completion_reward_claimed";
// The text starts with a digit, which a C++ identifier cannot do, so the constant and its
// enumerator put the number after the word.
constexpr std::string_view Traits12SurveyCompleted = "12traits_completed";
constexpr std::string_view Traits12SurveyStarted = "12traits_started";
constexpr std::string_view PlayersSegments = "players_segments";
constexpr std::string_view GarageCleanupSlotFilled = "garage_cleanup_slot_filled";
constexpr std::string_view GarageCleanupEventVisited = "garage_cleanup_event_visited";
constexpr std::string_view GarageCleanupBuyNextLevel = "garage_cleanup_buy_next_level";
constexpr std::string_view GarageCleanupSpawnerItemClaimed = "garage_cleanup_spawner_item_claimed";
constexpr std::string_view VideoPlaybackFinished = "video_playback_finished";

/// The name of the enumerator itself for a kind that has no name of its own.
std::string CustomEventName(AnalyticsEventType type);

} // namespace AnalyticsCustomEventNames

namespace AnalyticsFirebaseEventNames {

// The names in this namespace are spelled as Firebase defines them, and that spelling is what
// gives them their built-in meaning there. CustomEventName uses the two virtual currency events
// for CurrencySinkEvent and CurrencyGainEvent.
constexpr std::string_view EventLevelUp = "level_up";
// The Parameter constants are keys of values inside an event, not names of events, so they do not
// belong in CustomEventName.
constexpr std::string_view ParameterItemName = "item_name";
constexpr std::string_view ParameterValue = "value";
constexpr std::string_view ParameterLevel = "level";
constexpr std::string_view ParameterVirtualCurrencyName = "virtual_currency_name";
constexpr std::string_view EventSpendVirtualCurrency = "spend_virtual_currency";
constexpr std::string_view EventEarnVirtualCurrency = "earn_virtual_currency";

} // namespace AnalyticsFirebaseEventNames
} // namespace GameLogic
