/*
 * Keeps a reward table for each of three boards and one shared list of limits, and turns a running
 * total of points into a level and the points within it. On its first call `TryGet` builds the
 * three definitions through `Define`, which cuts the shared limits to the length of the board's
 * table. After that they stay constant, and callers share the same objects. Levels count from 0,
 * and the level that `GetEventProgress` returns can go straight to `GetRewardsForLevel`, even when
 * the last level has been passed.
 */
#include "logic/events/story_event/event_progress_definition.h"

#include <algorithm>
#include <array>

#include "sdk/core/collections/sequences.h"

namespace GameLogic {
namespace {

using enum ItemType;

/// Each event takes as many of these as it has levels.
constexpr std::array ProgressLimits{41,  52,  71,  97,   130,  172,  225,  291,  371,  468,
                                    581, 712, 860, 1025, 1205, 1395, 1591, 1788, 1979, 2157};

// Fourteen levels, so `Define` takes the first fourteen limits, from 41 to 1025. Adding or
// dropping a row also moves the total at which the board runs out of levels.
const std::vector<EventProgressDefinition::Rewards> OrrithRewards{
    {{Ver2MakeupTools_01, 2}},
    {{Ver2MakeupTools_01, 1}, {Ver2MakeupTools_02, 1}},
    {{Ver2MakeupTools_01, 1}, {Ver2MakeupTools_02, 2}},
    {{Ver2MakeupTools_01, 1}, {Ver2MakeupTools_02, 1}, {Ver2MakeupTools_03, 1}},
    {{Ver2MakeupTools_01, 1}, {Ver2MakeupTools_03, 2}},
    {{Ver2MakeupTools_02, 2}, {Ver2MakeupTools_03, 2}},
    {{Ver2MakeupTools_01, 1}, {Ver2MakeupTools_02, 1}, {Ver2MakeupTools_03, 3}},
    {{Ver2MakeupTools_02, 2}, {Ver2MakeupTools_03, 2}, {Ver2MakeupTools_04, 1}},
    {{Ver2MakeupTools_01, 1}, {Ver2MakeupTools_03, 2}, {Ver2MakeupTools_04, 2}},
    {{Ver2MakeupTools_02, 1}, {Ver2MakeupTools_03, 3}, {Ver2MakeupTools_04, 2}},
    {{Ver2MakeupTools_02, 3}, {Ver2MakeupTools_04, 2}, {Ver2MakeupTools_05, 1}},
    {{Ver2MakeupTools_02, 2}, {Ver2MakeupTools_04, 1}, {Ver2MakeupTools_05, 2}},
    {{Ver2MakeupTools_01, 1}, {Ver2MakeupTools_02, 3}, {Ver2MakeupTools_05, 3}},
    {{Ver2MakeupTools_02, 3}, {Ver2MakeupTools_03, 1}, {Ver2MakeupTools_05, 3}},
};

// Twenty levels, which use up `ProgressLimits`: one more row here needs one more limit there. The
// row at index 4 lists Ver2PoolToys_02 twice, and `GetRewardsForLevel` returns both entries as
// they stand.
const std::vector<EventProgressDefinition::Rewards> QuessaVinthaRewards{
    {{Ver2PoolToys_01, 1}},
    {{Ver2PoolToys_01, 2}, {Ver2PoolToys_02, 1}},
    {{Ver2PoolToys_01, 1}, {Ver2PoolToys_02, 2}},
    {{Ver2PoolToys_01, 1}, {Ver2PoolToys_02, 1}, {Ver2PoolToys_03, 1}},
    {{Ver2PoolToys_02, 1}, {Ver2PoolToys_02, 1}, {Ver2PoolToys_03, 1}},
    {{Ver2PoolToys_01, 1}, {Ver2PoolToys_02, 2}, {Ver2PoolToys_03, 1}},
    {{Ver2PoolToys_01, 1}, {Ver2PoolToys_02, 2}, {Ver2PoolToys_03, 1}},
    {{Ver2PoolToys_01, 2}, {Ver2PoolToys_03, 1}, {Ver2PoolToys_03, 1}},
    {{Ver2PoolToys_01, 1}, {Ver2PoolToys_02, 1}, {Ver2PoolToys_03, 2}},
    {{Ver2PoolToys_01, 2}, {Ver2PoolToys_02, 1}, {Ver2PoolToys_04, 1}},
    {{Ver2PoolToys_01, 1}, {Ver2PoolToys_02, 2}, {Ver2PoolToys_04, 1}},
    {{Ver2PoolToys_02, 1}, {Ver2PoolToys_03, 1}, {Ver2PoolToys_04, 1}},
    {{Ver2PoolToys_02, 2}, {Ver2PoolToys_03, 1}, {Ver2PoolToys_04, 1}},
    {{Ver2PoolToys_02, 3}, {Ver2PoolToys_03, 1}, {Ver2PoolToys_04, 1}},
    {{Ver2PoolToys_02, 2}, {Ver2PoolToys_03, 2}, {Ver2PoolToys_04, 1}},
    {{Ver2PoolToys_02, 1}, {Ver2PoolToys_03, 1}, {Ver2PoolToys_05, 1}},
    {{Ver2PoolToys_02, 2}, {Ver2PoolToys_03, 1}, {Ver2PoolToys_05, 1}},
    {{Ver2PoolToys_01, 3}, {Ver2PoolToys_03, 2}, {Ver2PoolToys_05, 1}},
    {{Ver2PoolToys_02, 3}, {Ver2PoolToys_04, 1}, {Ver2PoolToys_05, 1}},
    {{Ver2PoolToys_02, 3}, {Ver2PoolToys_04, 2}, {Ver2PoolToys_05, 1}},
};

// Nineteen levels, the last with a limit of 1979.
const std::vector<EventProgressDefinition::Rewards> CassimerRewards{
    {{Ver2GardenStatue_01, 2}, {Ver2GardenStatue_02, 1}},
    {{Ver2GardenStatue_01, 1}, {Ver2GardenStatue_02, 1}, {Ver2GardenStatue_02, 1}},
    {{Ver2GardenStatue_01, 1}, {Ver2GardenStatue_02, 1}, {Ver2GardenStatue_03, 1}},
    {{Ver2GardenStatue_02, 1}, {Ver2GardenStatue_02, 1}, {Ver2GardenStatue_03, 1}},
    {{Ver2GardenStatue_01, 1}, {Ver2GardenStatue_02, 2}, {Ver2GardenStatue_03, 1}},
    {{Ver2GardenStatue_01, 2}, {Ver2GardenStatue_03, 1}, {Ver2GardenStatue_03, 1}},
    {{Ver2GardenStatue_01, 1}, {Ver2GardenStatue_02, 1}, {Ver2GardenStatue_03, 2}},
    {{Ver2GardenStatue_01, 2}, {Ver2GardenStatue_02, 1}, {Ver2GardenStatue_04, 1}},
    {{Ver2GardenStatue_01, 1}, {Ver2GardenStatue_02, 2}, {Ver2GardenStatue_04, 1}},
    {{Ver2GardenStatue_02, 1}, {Ver2GardenStatue_03, 1}, {Ver2GardenStatue_04, 1}},
    {{Ver2GardenStatue_02, 2}, {Ver2GardenStatue_03, 1}, {Ver2GardenStatue_04, 1}},
    {{Ver2GardenStatue_02, 3}, {Ver2GardenStatue_03, 1}, {Ver2GardenStatue_04, 1}},
    {{Ver2GardenStatue_02, 2}, {Ver2GardenStatue_03, 2}, {Ver2GardenStatue_04, 1}},
    {{Ver2GardenStatue_02, 1}, {Ver2GardenStatue_03, 1}, {Ver2GardenStatue_05, 1}},
    {{Ver2GardenStatue_02, 2}, {Ver2GardenStatue_03, 1}, {Ver2GardenStatue_05, 1}},
    {{Ver2GardenStatue_01, 3}, {Ver2GardenStatue_03, 2}, {Ver2GardenStatue_05, 1}},
    {{Ver2GardenStatue_02, 3}, {Ver2GardenStatue_04, 1}, {Ver2GardenStatue_05, 1}},
    {{Ver2GardenStatue_01, 2}, {Ver2GardenStatue_03, 2}, {Ver2GardenStatue_05, 2}},
    {{Ver2GardenStatue_02, 1}, {Ver2GardenStatue_04, 2}, {Ver2GardenStatue_05, 3}},
};

// A table may have at most as many rows as `ProgressLimits` has entries, or the range would run
// past the array.
EventProgressDefinition Define(const std::vector<EventProgressDefinition::Rewards>& rewardsByLevel) {
    return {{ProgressLimits.begin(), ProgressLimits.begin() + std::ssize(rewardsByLevel)}, rewardsByLevel};
}

} // namespace

// Takes the limits off the total, level by level, until the rest fits. With these limits, 41
// points give level 0 with 41 of 41, and 42 points give level 1 with 1 of 52.
EventProgressDefinition::Progress EventProgressDefinition::GetEventProgress(int32_t progress) const {
    int32_t level = 0;
    for (const int32_t limit : _progressLimits) {
        if (progress <= limit) return {level, progress, limit};
        progress -= limit;
        ++level;
    }
    // The level now equals the number of levels, and the surplus is kept. Orrith's limits add up
    // to 5096, so 5097 points give level 14 with 1 point.
    return {level, progress, 0};
}

EventProgressDefinition::Rewards EventProgressDefinition::GetRewardsForLevel(int32_t level) const {
    return level < std::ssize(_rewardsByLevel) ? _rewardsByLevel.at(level) : Rewards();
}

// Unlike `GetRewardsForLevel`, this takes only levels that exist: `at` throws for one past the
// end. A negative level gives an empty list.
EventProgressDefinition::Rewards EventProgressDefinition::GetRewardsUpToLevel(int32_t level) const {
    OrderedDictionary<ItemType, int32_t> amounts;
    for (int32_t passed = 0; passed <= level; ++passed) {
        // Sums by type, both across levels and within one. For QuessaVintha through level 4 this
        // makes 5 of Ver2PoolToys_01, 6 of Ver2PoolToys_02 and 2 of Ver2PoolToys_03.
        for (const auto& [type, amount] : _rewardsByLevel.at(passed)) amounts.GetOrAdd(type) += amount;
    }

    Rewards rewards;
    for (const auto& [type, amount] : amounts) rewards.emplace_back(type, amount);
    return rewards;
}

std::vector<ItemType> EventProgressDefinition::GetRewardItemTypesForFirstLevel() const {
    return Unpack(GetRewardsForLevel(0)).first;
}

Ptr<const EventProgressDefinition> EventProgressDefinitions::TryGet(MergeBoardId boardId) {
    // Built once and kept until the process ends, so the pointers handed out stay valid.
    static const std::pair<MergeBoardId, EventProgressDefinition> definitions[] = {
        {MergeBoardId::LegacyEventOrrith, Define(OrrithRewards)},
        {MergeBoardId::LegacyEventQuessaVintha, Define(QuessaVinthaRewards)},
        {MergeBoardId::LegacyEventCassimer, Define(CassimerRewards)},
    };
    // Must bind by reference, since the address of `definition` is returned; a copy would be gone
    // after the loop.
    for (const auto& [id, definition] : definitions) {
        if (id == boardId) return &definition;
    }
    return nullptr;
}

} // namespace GameLogic
