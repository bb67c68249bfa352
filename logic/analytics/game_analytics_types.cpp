/*
 * Fills a type list with the analytics event classes of the game. Control runs straight through
 * one function: classes go in group by group as template arguments, and the trigger events are
 * then added to the same list by a function of their own. The event headers are included because
 * Add is given the classes themselves, not their names as text.
 */
#include "logic/analytics/game_analytics_types.h"

#include "logic/analytics/board_analytics.h"
#include "logic/analytics/currency_log_events.h"
#include "logic/analytics/economy_analytics.h"
#include "logic/analytics/mail_analytics.h"
#include "logic/analytics/player_log_events.h"
#include "logic/analytics/progress_analytics.h"
#include "logic/analytics/reward_analytics.h"
#include "logic/analytics/session_analytics.h"
#include "logic/analytics/snapshot_analytics.h"
#include "logic/analytics/timed_event_analytics.h"
#include "logic/analytics/trigger_events.h"

namespace GameLogic {

// Adds to a list that the caller provides. Nothing here finds classes by itself, so a new event
// class has to be named in one of these calls; one that is left out causes no compile error in
// this function.
void RegisterGameAnalyticsTypes(TypeList& types) {
    types.Add<AnalyticsEventMergeGoalUnlocked, AnalyticsEventMergeGoalsCompleted, AnalyticsEventBubbleExpired,
              AnalyticsEventBubblePurchased, AnalyticsEventItemMerge, AnalyticsEventNegativeCurrency,
              AnalyticsEventItemDiscovered, AnalyticEventBoosterUsed, PlayerClaimedChainCompletionReward>();
    types.Add<AnalyticsEventLevelUp, AnalyticsEventTutorialStepCompleted, AnalyticsEventDailyTaskCompleted,
              AnalyticsDecorationSlotChanged, AnalyticsEventVideoPlaybackFinished>();
    types.Add<AnalyticsEventFirstOpen, AnalyticsEventSessionStart, AnalyticsEventSessionEnd,
              AnalyticsEventAttachAuthMethod, AnalyticsPlayerAcceptedToS, AnalyticsEventIncident,
              AnalyticsEventPlayersSegments>();
    // The events declared in economy_analytics.h. The two cost structs of that header are field
    // types and not events, so they are not listed.
    types.Add<AnalyticsEventCurrencySink, AnalyticsEventCurrencyGained, AnalyticsEventPurchase, AnalyticsEventRevenue,
              AnalyticEventOfferImpressionDiscovered>();
    // The classes that RewardToAnalytics creates, one for each kind of reward it handles.
    types.Add<AnalyticsPlayerDecorationRewardGained, AnalyticsPlayerEventPointsRewardGained,
              AnalyticsPlayerItemRewardGained>();
    types.Add<AnalyticsGameEventLevelUp, AnalyticsBoardEventTaskChanged, AnalyticGameEventStateChanged,
              AnalyticsEventGarageCleanupEventVisited, AnalyticsEventGarageCleanupSlotFilled,
              AnalyticsEventGarageCleanupBuyNextLevel, AnalyticsEventGarageCleanupSpawnerItemClaimed,
              AnalyticsEventEventProgressCollected, AnalyticsEventEventStateChanged,
              AnalyticsEventEventRewardsCollected>();
    // The broadcast and survey events of mail_analytics.h.
    types.Add<AnalyticEventBroadcastReceived, AnalyticsEventSurveyResultsReceived, AnalyticsEventSurveyReady,
              AnalyticsEventTraits12SurveyCompleted, AnalyticsEventTraits12SurveyStarted>();
    types.Add<PlayerEventSoldItem, PlayerEventSupportReducedCurrency, PlayerEventGainedItem, PlayerEventGainedIAP,
              PlayerDailyTaskCompleted, PlayerDailyTaskFinalRewardCollected, PlayerEventSupportRemovedItem,
              PlayerMovedItemFromPocketToBoard, PlayerPocketChanged, PlayerEventGarageCleanupStarted>();
    types.Add<PlayerEventUsedCurrency, PlayerEventUsedCoins, PlayerEventUsedGems, PlayerEventUsedEventCurrency,
              PlayerEventGainedGems, PlayerEventGainedEnergy, PlayerEventGainedCoins>();
    types.Add<AnalyticsEventPlayerSnapshot, AnalyticEventBoardState>();
    // Passes the same list on, so the trigger events end up beside the classes added above.
    RegisterTriggerEventTypes(types);
}

} // namespace GameLogic
