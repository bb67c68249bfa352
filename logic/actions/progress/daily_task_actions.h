// A day of daily tasks: starting it, handing in items, and claiming the reward for finishing all of them.
#pragma once

#include "logic/actions/player_action.h"

namespace GameLogic {

struct StartNewDailyTasks final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(StartNewDailyTasks);

/// Hands in one item from the garage. The dry run does not look for it.
struct InputWantedDailyTaskItem final : PlayerAction {
    int32_t ZeroBasedSlotIndex = 0;

    InputWantedDailyTaskItem() = default;
    explicit InputWantedDailyTaskItem(int32_t slot) : ZeroBasedSlotIndex(slot) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(InputWantedDailyTaskItem);

struct ClaimTotalCompletionDailyTaskReward final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ClaimTotalCompletionDailyTaskReward);

} // namespace GameLogic
