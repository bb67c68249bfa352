// A task in the pool from which each day's set is rolled: hand in some items, and get others for each.
#pragma once

#include <string>

#include "logic/vocabulary.h"
#include "sdk/core/references/string_id.h"
#include "sdk/core/references/vant_ref.h"

namespace GameLogic {

VANT_STRING_ID(DailyTaskId);

struct DailyTaskDefinition : IGameConfigData<DailyTaskId> {
    DailyTaskId ConfigKey;
    /// For designers; the rules do not read it.
    Nullable<std::string> Type;
    int32_t StartLevel = 0;
    int32_t EndLevel = 0;
    VantRef<ItemDefinition> RequiredItemType;
    int32_t RequiredItemsAmount = 0;
    VantRef<ItemDefinition> RewardItemType;
    /// For each item handed in.
    int32_t RewardItemAmount = 0;

    bool FitsLevel(int32_t level) const { return StartLevel <= level && level <= EndLevel; }
};
VANT_DECLARE(DailyTaskDefinition);

struct DailyTaskSource {
    DailyTaskId ConfigKey;
    Nullable<std::string> PoolType;
    int32_t StartLevel = 0;
    int32_t EndLevel = 0;
    ItemType RequiredItemType{};
    int32_t RequiredAmount = 0;
    ItemType RewardItemType{};
    int32_t RewardAmount = 0;

    DailyTaskDefinition ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(DailyTaskSource);

} // namespace GameLogic
