/*
 * Numbers the members of the waiting analytics record and of its context for the serialization
 * table, and adds no logic.
 */
#include "logic/analytics/player_analytics_event_proxy.h"

#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(PlayerAnalyticsContextProxy, "Analytics",
    Member(1, SessionNumber),
    Member(2, Experiments));

VANT_STRUCT(PlayerAnalyticsEventProxy, "Analytics",
    Member(1, ModelTime),
    Member(2, UniqueId),
    Member(3, Payload),
    Member(4, Context));

} // namespace GameLogic
