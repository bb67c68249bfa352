// Markers that say that the player has reached a milestone. The type is the whole message.
#pragma once

#include "logic/events/event_ids.h"
#include "logic/vocabulary.h"
#include "sdk/features/analytics/analytics_event.h"
#include "sdk/serialization/type_list.h"

namespace GameLogic {

struct PlayerTriggerEvent : PlayerEventBase {
    std::string EventDescription() const override { return "Temporary trigger event"; }
};
VANT_DECLARE(PlayerTriggerEvent);

struct TriggerEventSeasonalEventCompleted final : PlayerTriggerEvent {
    GameLogic::EventId EventId;

    TriggerEventSeasonalEventCompleted() = default;
    explicit TriggerEventSeasonalEventCompleted(GameLogic::EventId eventId) : EventId(eventId) {}
};
VANT_DECLARE(TriggerEventSeasonalEventCompleted);

/// Each gives null where there is no milestone. The events are shared by all players.
namespace TriggerEventHelper {

const PlayerTriggerEvent* GetTriggerEventForLevelUp(int32_t level);
const PlayerTriggerEvent* GetTriggerEventForMergeGoalCompleted(HotspotId hotspot);

} // namespace TriggerEventHelper

void RegisterTriggerEventTypes(TypeList& types);

} // namespace GameLogic
