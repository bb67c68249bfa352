// Rolling a day's tasks, handing in their items, and claiming the reward for all of them.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

class DailyTaskStatus;

namespace MasterFunctions {

/// False while the current set is running.
bool TryToRollNewDailyTasks(PlayerModel& player, VantTime now);
/// A slot that is already finished still takes its item and pays for it.
bool TryToInputWantedDailyTaskItem(int32_t slot, MergeBoard& board, Wallet& wallet, DailyTaskStatus& status,
                                   VantTime now);
bool TryToClaimTotalCompletionDailyTaskReward(Wallet& wallet, DailyTaskStatus& status);

} // namespace MasterFunctions
} // namespace GameLogic
