// The kinds of analytics events, which the logic and the client share, and the names under which they are reported.
#pragma once

#include <string>
#include <string_view>

#include "sdk/core/enum.h"

namespace GameLogic {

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

/// The name of the enumerator itself for a kind that has no name of its own.
std::string CustomEventName(AnalyticsEventType type);

} // namespace AnalyticsCustomEventNames

namespace AnalyticsFirebaseEventNames {

constexpr std::string_view EventLevelUp = "level_up";
constexpr std::string_view ParameterItemName = "item_name";
constexpr std::string_view ParameterValue = "value";
constexpr std::string_view ParameterLevel = "level";
constexpr std::string_view ParameterVirtualCurrencyName = "virtual_currency_name";
constexpr std::string_view EventSpendVirtualCurrency = "spend_virtual_currency";
constexpr std::string_view EventEarnVirtualCurrency = "earn_virtual_currency";

} // namespace AnalyticsFirebaseEventNames
} // namespace GameLogic
