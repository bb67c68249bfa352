/*
 * Adds to a type list the concrete types that activables serialize: params, a recurring calendar
 * schedule, the lifetime and cooldown specs, and the player and server debug actions that force a
 * phase.
 */
#include "sdk/features/activables/activable_types.h"

#include "sdk/features/activables/activable_debug_actions.h"
#include "sdk/features/schedules/vant_schedule.h"
#include "sdk/serialization/type_list.h"

namespace Vantor {

void RegisterActivableTypes(TypeList& types) {
    types.Add<VantActivableParams, ExtendableEventParams, VantRecurringCalendarSchedule>();
    types.Add<VantActivableLifetimeSpec::Fixed, VantActivableLifetimeSpec::ScheduleBased,
              VantActivableLifetimeSpec::Forever>();
    types.Add<VantActivableCooldownSpec::Fixed, VantActivableCooldownSpec::ScheduleBased>();
    types.Add<PlayerDebugForceSetActivablePhase, PlayerServerDebugForceSetActivablePhase>();
}

} // namespace Vantor
