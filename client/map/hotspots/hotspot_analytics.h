// The client's analytics events of hotspots, sent by the hotspot controller after an opening and a completion.
#pragma once

#include "client/analytics/analytics_collector.h"
#include "logic/player/hotspots/hotspot_definition.h"

namespace Client::HotspotAnalyticsExtensions {

IAnalyticsCollector& MergeGoalUnlocked(IAnalyticsCollector& collector, const GameLogic::PlayerModel& player,
                                       const GameLogic::HotspotDefinition& hotspot);
IAnalyticsCollector& MergeGoalCompleted(IAnalyticsCollector& collector, const GameLogic::HotspotDefinition& hotspot,
                                        int totalCompleted);

} // namespace Client::HotspotAnalyticsExtensions
