// What board events and shop events tell the analytics about their lives.
#pragma once

#include "logic/events/event_ids.h"

namespace GameLogic {

namespace GameEventState {

inline constexpr const char* Activated = "event_activated";
inline constexpr const char* InteractedWith = "event_interacted_with";
inline constexpr const char* SoftFinalized = "event_soft_finalized";
inline constexpr const char* Extended = "event_extended_activation";
inline constexpr const char* Finalized = "event_finalized";
inline constexpr const char* Resolved = "event_resolved";

} // namespace GameEventState

void ReportEventState(const PlayerModel& player, EventId eventId, const char* state);
/// The event is over, and the player took part in it.
void ReportEventCompleted(const PlayerModel& player, EventId eventId);

} // namespace GameLogic
