/*
 * Adds the daily task definition and the player's task status to the given type list.
 */
#include "logic/player/daily_tasks/daily_task_types.h"

#include "logic/player/daily_tasks/daily_task_definition.h"
#include "logic/player/daily_tasks/daily_task_status.h"

namespace GameLogic {

void RegisterDailyTaskTypes(TypeList& types) {
    types.Add<DailyTaskDefinition, DailyTaskStatus>();
}

} // namespace GameLogic
