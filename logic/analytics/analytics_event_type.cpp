/*
 * Translates an event kind into the text under which it is reported. One switch does the work: the
 * listed kinds take a constant of AnalyticsCustomEventNames, except for two currency kinds with
 * Firebase names and one kind with a literal, and the rest fall back to the enumerator's own
 * spelling. There is no state, so the result depends on the argument alone.
 */
#include "logic/analytics/analytics_event_type.h"

namespace GameLogic {

// Gives a string for any value, because the default branch takes what the cases leave. The
// string_view constants are copied into a new string that the caller owns.
std::string AnalyticsCustomEventNames::CustomEventName(AnalyticsEventType type) {
    namespace Names = AnalyticsCustomEventNames;
    using enum AnalyticsEventType;
    // The unqualified labels are enumerators, brought in by using enum. Many constants have the
    // same identifiers, so the Names:: prefix is what selects the text: ItemMerge is the
    // enumerator, Names::ItemMerge is "item_merge".
    switch (type) {
        case MergeGoalUnlocked: return std::string(Names::MergeGoalUnlocked);
        case MergeGoalCompleted: return std::string(Names::MergeGoalCompleted);
        case BubbleExpired: return std::string(Names::BubbleExpired);
        case ItemMerge: return std::string(Names::ItemMerge);
        // Constant and enumerator differ in name here, so the pairing cannot be derived from the
        // spelling: PlayerLeveledUp is reported as "level_up", while GameEventLevelUp has a name
        // of its own.
        case PlayerLeveledUp: return std::string(Names::LevelUp);
        case InfoEvent: return std::string(Names::InfoEvent);
        case EventProgressCollected: return std::string(Names::EventProgressCollected);
        case BubblePurchased: return std::string(Names::BubblePurchased);
        case EventStateChanged: return std::string(Names::EventStateChanged);
        case TutorialStepCompleted: return std::string(Names::Tutorial);
        case EventRewardsCollected: return std::string(Names::EventRewardsCollected);
        case DailyTaskCompleted: return std::string(Names::DailyTaskCompleted);
        case FirstOpen: return std::string(Names::FirstOpen);
        case SessionStart: return std::string(Names::SessionStart);
        case ItemDiscoveredEvent: return std::string(Names::ItemDiscovered);
        case PurchaseEvent: return std::string(Names::PurchaseEvent);
        case AttachAuthMethod: return std::string(Names::AttachAuthMethod);
        case SessionEnd: return std::string(Names::SessionEnd);
        case PlayerRewardGained: return std::string(Names::PlayerRewardGained);
        case DecorationSlotChanged: return std::string(Names::DecorationSlotChanged);
        case BoardEventTaskChanged: return std::string(Names::BoardEventTaskChanged);
        case GameEventLevelUp: return std::string(Names::GameEventLevelUp);
        case SurveyReady: return std::string(Names::SurveyReady);
        case SurveyResults: return std::string(Names::SurveyResultsReceived);
        case ToSAccepted: return std::string(Names::ToSAccepted);
        case PlayerIncident: return std::string(Names::PlayerIncident);
        case RevenueEvent: return std::string(Names::IAPRevenue);
        case Snapshot: return std::string(Names::Snapshot);
        case GameEventStateChanged: return std::string(Names::GameEventStateChanged);
        case BoosterUsed: return std::string(Names::BoosterUsed);
        case BoardStateSnapshot: return std::string(Names::BoardStateSnapshot);
        case ChainCompletionRewardClaimed: return std::string(Names::ChainCompletionRewardClaimed);
        case Traits12SurveyCompleted: return std::string(Names::Traits12SurveyCompleted);
        case Traits12SurveyStarted: return std::string(Names::Traits12SurveyStarted);
        case PlayersSegments: return std::string(Names::PlayersSegments);
        case GarageCleanupSlotFilled: return std::string(Names::GarageCleanupSlotFilled);
        case GarageCleanupEventVisited: return std::string(Names::GarageCleanupEventVisited);
        case GarageCleanupBuyNextLevel: return std::string(Names::GarageCleanupBuyNextLevel);
        case GarageCleanupSpawnerItemClaimed: return std::string(Names::GarageCleanupSpawnerItemClaimed);
        case VideoPlaybackFinished: return std::string(Names::VideoPlaybackFinished);
        // The two currency kinds use event names that Firebase predefines. With another spelling
        // they would count as custom events there.
        case CurrencySinkEvent: return std::string(AnalyticsFirebaseEventNames::EventSpendVirtualCurrency);
        case CurrencyGainEvent: return std::string(AnalyticsFirebaseEventNames::EventEarnVirtualCurrency);
        // This name has no constant in the header, so a search among the constants does not find
        // it.
        case BroadcastReceived: return "inbox_item_added";
        // OfferImpression, for example, is reported as "OfferImpression", not in the lower-case
        // style of the constants. A new enumerator without a case also ends up here, and the
        // default keeps the compiler from warning about it.
        default: return ToString(type);
    }
}

} // namespace GameLogic
