#include "logic/analytics/analytics_event_type.h"

namespace GameLogic {

std::string AnalyticsCustomEventNames::CustomEventName(AnalyticsEventType type) {
    using enum AnalyticsEventType;
    switch (type) {
        case MergeGoalUnlocked: return "merge_goal_unlocked";
        case MergeGoalCompleted: return "merge_goal_completed";
        case BubbleExpired: return "bubble_expired";
        case ItemMerge: return "item_merge";
        case PlayerLeveledUp: return "level_up";
        case InfoEvent: return "info_event";
        case EventProgressCollected: return "event_progress_collected";
        case BubblePurchased: return "bubble_purchase";
        case EventStateChanged: return "event_state_changed";
        case TutorialStepCompleted: return "tutorial_step_completed";
        case EventRewardsCollected: return "event_rewards_received";
        case DailyTaskCompleted: return "daily_task_action";
        case FirstOpen: return "first_open";
        case SessionStart: return "session_start";
        case ItemDiscoveredEvent: return "item_discovered";
        case PurchaseEvent: return "iap_purchased";
        case AttachAuthMethod: return "attach_auth_method";
        case SessionEnd: return "session_end";
        case PlayerRewardGained: return "player_reward_gained";
        case DecorationSlotChanged: return "decoration_slot_changed";
        case BoardEventTaskChanged: return "board_event_task_changed";
        case GameEventLevelUp: return "game_event_level_up";
        case SurveyReady: return "survey_ready";
        case SurveyResults: return "survey_results_received";
        case ToSAccepted: return "terms_of_service_accepted";
        case PlayerIncident: return "player_incident";
        case RevenueEvent: return "iap_revenue";
        case Snapshot: return "snapshot";
        case GameEventStateChanged: return "game_event_state_changed";
        case BoosterUsed: return "booster_used";
        case BoardStateSnapshot: return "boardstate_snapshot";
        case ChainCompletionRewardClaimed: return "chain_completion_reward_claimed";
        case Traits12SurveyCompleted: return "12traits_completed";
        case Traits12SurveyStarted: return "12traits_started";
        case PlayersSegments: return "players_segments";
        case GarageCleanupSlotFilled: return "garage_cleanup_slot_filled";
        case GarageCleanupEventVisited: return "garage_cleanup_event_visited";
        case GarageCleanupBuyNextLevel: return "garage_cleanup_buy_next_level";
        case GarageCleanupSpawnerItemClaimed: return "garage_cleanup_spawner_item_claimed";
        case VideoPlaybackFinished: return "video_playback_finished";
        case CurrencySinkEvent: return std::string(AnalyticsFirebaseEventNames::EventSpendVirtualCurrency);
        case CurrencyGainEvent: return std::string(AnalyticsFirebaseEventNames::EventEarnVirtualCurrency);
        case BroadcastReceived: return "inbox_item_added";
        default: return ToString(type);
    }
}

} // namespace GameLogic
