/*
 * Reports merge goal openings and completions to the analytics collector. Both functions register
 * an event built by EventFor, then update a running count as a property, and return the collector
 * so that calls can be chained.
 */
#include "client/map/hotspots/hotspot_analytics.h"

#include "client/analytics/analytics_event_data.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"

namespace Client::HotspotAnalyticsExtensions {

using namespace GameLogic;

namespace {

CommonAnalyticsEventData EventFor(AnalyticsEventType type, const HotspotDefinition& hotspot) {
    CommonAnalyticsEventData event(type, Vantor::EnumToString(hotspot.Id));
    // A hotspot without an area still sends the parameter, with an empty value.
    event.Parameters.emplace_back("area_name", hotspot.Area.ValueOr(""));
    return event;
}

} // namespace

IAnalyticsCollector& MergeGoalUnlocked(IAnalyticsCollector& collector, const PlayerModel& player,
                                       const HotspotDefinition& hotspot) {
    // Counted afresh from the player's progress, so the new goal is included only if it is already
    // visible when this is called. With two visible merge goals and one unlock area, the property
    // becomes "2".
    int open = 0;
    for (const HotspotId id : player.ProgressState->GetVisibleHotspots()) {
        const HotspotDefinition* visible = player.Config().HotspotDefinitions.TryGetValue(id);
        if (visible && visible->Type == HotspotType::MergeGoal) ++open;
    }
    collector.RegisterEvent(EventFor(AnalyticsEventType::MergeGoalUnlocked, hotspot));
    collector.UpdateProperties({{"merge_goals_open", std::to_string(open)}});
    return collector;
}

// The total comes from the caller and is sent as given.
IAnalyticsCollector& MergeGoalCompleted(IAnalyticsCollector& collector, const HotspotDefinition& hotspot,
                                        int totalCompleted) {
    collector.RegisterEvent(EventFor(AnalyticsEventType::MergeGoalCompleted, hotspot));
    collector.UpdateProperties({{"merge_goals_completed", std::to_string(totalCompleted)}});
    return collector;
}

} // namespace Client::HotspotAnalyticsExtensions
