// The rules of daily tasks: when a day begins, which tasks it brings, and what finishing them all pays.
#pragma once

#include <utility>
#include <vector>

#include "logic/board/item_type.h"
#include "logic/player/daily_tasks/daily_task_definition.h"
#include "sdk/core/time/vant_time.h"

namespace GameLogic::DailyTaskDefinitions {

inline constexpr int32_t DailyTaskDurationInHours = 24;
inline constexpr ItemType TotalCompleteItem = ItemType::DailyBox_01;
inline constexpr int32_t TotalCompleteAmount = 1;
/// In UTC.
inline constexpr int32_t WhatTimeIsResetPossibleInHours = 14;

/// Six tasks, which may repeat; fewer when the pool runs out. Draws from the player's generator.
std::vector<Ptr<const DailyTaskDefinition>> RollDailyTasksForPlayer(PlayerModel& player);

/// What the player holds of the item's chain, counted in items of its first level.
int64_t TotalBaseLevelItemsOwned(const ItemDefinition& item, const MergeBoard& board, const BoardInventory& inventory);

constexpr std::pair<ItemType, int32_t> GetTotalCompletionReward() {
    return {TotalCompleteItem, TotalCompleteAmount};
}

/// The latest reset at or before `now`.
VantTime CalculateDailyTasksStartTime(VantTime now);

} // namespace GameLogic::DailyTaskDefinitions
