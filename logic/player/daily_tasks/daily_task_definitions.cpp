#include "logic/player/daily_tasks/daily_task_definitions.h"

#include <algorithm>

#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/player_model.h"
#include "sdk/core/time/date_time.h"

namespace GameLogic::DailyTaskDefinitions {

namespace {

using TaskPtr = Ptr<const DailyTaskDefinition>;

constexpr int32_t DistinctPicks = 4;
constexpr int32_t WeightOfClosestTask = 100;

/// How many items of the first level it takes to merge this one. Zero for an item that its chain does not list.
int64_t WorthInBaseLevelItems(const ItemDefinition& item) {
    const int32_t level = item.MergeChain()->GetItemLevel(item.ConfigKey);
    if (level == 0) return 0;
    // No chain is that long, but the shift must be defined for any config.
    return int64_t{1} << std::min(level - 1, 62);
}

/// Favours the tasks whose item the player is closest to having. Null when there are none.
TaskPtr PickWithinReach(const std::vector<TaskPtr>& tasks, PlayerModel& player) {
    struct Ranked {
        TaskPtr Definition;
        int64_t Shortfall;
    };
    std::vector<Ranked> ranking;
    for (const TaskPtr task : tasks) {
        const ItemDefinition& item = *task->RequiredItemType;
        const int64_t owned = TotalBaseLevelItemsOwned(item, *player.GarageMergeBoard, *player.GarageBoardInventory);
        ranking.push_back({task, WorthInBaseLevelItems(item) - owned});
    }
    if (ranking.empty()) return nullptr;
    std::ranges::stable_sort(ranking, {}, &Ranked::Shortfall);

    const auto count = static_cast<int32_t>(ranking.size());
    std::vector<F32> weights;
    for (int32_t rank = 0; rank < count; ++rank) weights.push_back(WeightOfClosestTask * (1 - F32::Ratio(rank, count)));
    return ranking.at(player.Random->GetWeightedIndex(weights)).Definition;
}

} // namespace

std::vector<TaskPtr> RollDailyTasksForPlayer(PlayerModel& player) {
    std::vector<TaskPtr> all;
    std::vector<TaskPtr> eligible;
    for (const DailyTaskDefinition& task : player.Config().DailyTasks.Values()) {
        all.push_back(&task);
        if (task.FitsLevel(player.PlayerLevel())) eligible.push_back(&task);
    }

    RandomPCG& random = *player.Random;
    std::vector<TaskPtr> picks = {PickWithinReach(eligible, player)};
    for (int32_t i = 0; i < DistinctPicks; ++i) {
        picks.push_back(random.Choice(eligible));
        std::erase(eligible, picks.back());
    }
    const bool ignoresLevel = random.NextBool();
    picks.push_back(random.Choice(ignoresLevel ? all : eligible));

    // A pick from a pool that has run out gives nothing.
    std::erase(picks, TaskPtr());
    return picks;
}

int64_t TotalBaseLevelItemsOwned(const ItemDefinition& item, const MergeBoard& board, const BoardInventory& inventory) {
    int64_t total = 0;
    for (const auto& placed : board.GetAllVisibleMergeItemsOfChain(item))
        total += WorthInBaseLevelItems(placed->Definition());
    for (const auto& stored : inventory.GetItemsOfCertainChain(item))
        total += WorthInBaseLevelItems(stored->Definition());
    return total;
}

VantTime CalculateDailyTasksStartTime(VantTime now) {
    const VantDuration resetTimeOfDay = VantDuration::FromHours(WhatTimeIsResetPossibleInHours);
    const DateTime dayOfReset = (now - resetTimeOfDay).ToDateTime().Date();
    return VantTime::FromDateTime(dayOfReset) + resetTimeOfDay;
}

} // namespace GameLogic::DailyTaskDefinitions
