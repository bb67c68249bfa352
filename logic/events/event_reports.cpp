/*
 * Reports events by two routes: a change of state is sent as an analytics event, while completion
 * is collected as a trigger event of the player.
 */
#include "logic/events/event_reports.h"

#include "logic/analytics/timed_event_analytics.h"
#include "logic/analytics/trigger_events.h"
#include "logic/player/player_model.h"

namespace GameLogic {

void ReportEventState(const PlayerModel& player, EventId eventId, const char* state) {
    player.SendAnalyticsEvent(AnalyticGameEventStateChanged(player, eventId, state));
}

void ReportEventCompleted(const PlayerModel& player, EventId eventId) {
    player.CollectPlayerEvent(TriggerEventSeasonalEventCompleted(eventId));
}

} // namespace GameLogic
