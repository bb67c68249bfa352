/*
 * Adds the hotspot, level and daily task actions to the type list it is given. A new action of
 * this group has to be named here to be added along with them.
 */
#include "logic/actions/progress/progress_action_types.h"

#include "logic/actions/progress/daily_task_actions.h"
#include "logic/actions/progress/hotspot_actions.h"
#include "logic/actions/progress/level_up_action.h"
#include "sdk/serialization/type_list.h"

namespace GameLogic {

void RegisterProgressActionTypes(TypeList& types) {
    types.Add<TryMakeHotspotVisible, TryToCompleteHotspot>();
    types.Add<TryToDoPlayerLevelUp>();
    types.Add<StartNewDailyTasks, InputWantedDailyTaskItem, ClaimTotalCompletionDailyTaskReward>();
}

} // namespace GameLogic
