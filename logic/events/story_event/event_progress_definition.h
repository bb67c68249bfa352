// The levels and rewards of the story event boards, which are older than event configs and so stand in code.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "logic/board/item_type.h"
#include "logic/board/merge_board_id.h"
#include "logic/vocabulary.h"

namespace GameLogic {

class EventProgressDefinition {
public:
    /// Item types with their amounts. A type may come more than once.
    using Rewards = std::vector<std::pair<ItemType, int32_t>>;

    struct Progress {
        int32_t Level;
        int32_t ProgressWithinLevel;
        /// 0 past the last level.
        int32_t LevelLimit;

        bool operator==(const Progress&) const = default;
    };

    EventProgressDefinition(std::vector<int32_t> progressLimits, std::vector<Rewards> rewardsByLevel)
        : _progressLimits(std::move(progressLimits)), _rewardsByLevel(std::move(rewardsByLevel)) {}

    /// The points that each level takes, counted within that level.
    const std::vector<int32_t>& GetProgressLimit() const { return _progressLimits; }
    /// A level is passed only by going beyond its limit.
    Progress GetEventProgress(int32_t progress) const;

    /// Empty past the last level.
    Rewards GetRewardsForLevel(int32_t level) const;
    /// Of the levels from 0 through `level`, with each type once.
    Rewards GetRewardsUpToLevel(int32_t level) const;
    std::vector<ItemType> GetRewardItemTypesForFirstLevel() const;

private:
    std::vector<int32_t> _progressLimits;
    std::vector<Rewards> _rewardsByLevel;
};

namespace EventProgressDefinitions {

/// Null for a board that is not a story event's.
Ptr<const EventProgressDefinition> TryGet(MergeBoardId boardId);

} // namespace EventProgressDefinitions
} // namespace GameLogic
