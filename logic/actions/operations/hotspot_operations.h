// When a task on the estate map may appear, and what completing it takes and gives.
#pragma once

#include "logic/actions/operations/counting_operations.h"

namespace GameLogic {

VANT_ENUM(HotspotMakeVisibleAttempt,
    Ok = 0,
    ParentNotCompleted = 1,
    AlreadyCompleted = 2,
    AlreadyVisible = 3,
    MissingDefinition = 4);

VANT_ENUM(HotspotCompletionAttempt,
    Ok = 0,
    NotVisible = 1,
    MissingItems = 2,
    LevelNotHighEnough = 3,
    MissingDefinition = 4,
    UnableToCoverCost = 5);

namespace MasterFunctions {

HotspotMakeVisibleAttempt CheckIfHotspotCanBeMadeVisible(HotspotId id, const SharedGameConfig& config,
                                                         const ProgressState& progress);
HotspotCompletionAttempt CheckIfHotspotCanBeCompleted(HotspotId id, Boards boards, const PlayerModel& player);
/// Leaves the hotspot's director actions, and the hotspots that it opens, to the caller.
bool TryToCompleteHotspot(HotspotId id, VantTime now, Boards boards, PlayerModel& player);

} // namespace MasterFunctions
} // namespace GameLogic
