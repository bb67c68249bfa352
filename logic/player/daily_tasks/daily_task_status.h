// The player's current set of daily tasks. Each task is a slot: one position in four parallel lists.
#pragma once

#include <vector>

#include "logic/vocabulary.h"
#include "sdk/core/collections/ordered_set.h"
#include "sdk/core/pointers.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/serialization/declare.h"

namespace GameLogic {

struct DailyTaskDefinition;

class DailyTaskStatus {
    VANT_DECLARE_FRIEND(DailyTaskStatus);

public:
    void StartNewDailyTask(const std::vector<Ptr<const DailyTaskDefinition>>& tasks, ItemType rewardItem,
                           int32_t rewardAmount, VantTime startTime);

    VantTime GetStartTime() const { return _startTime; }
    VantTime GetEndTime() const;
    bool IsDailyTaskOngoing(VantTime now) const { return now < GetEndTime(); }

    const std::vector<ItemType>& GetWantedItems() const { return _wantedItems; }
    /// How many are still to be handed in.
    const std::vector<int32_t>& GetWantedAmounts() const { return _wantedAmounts; }
    const std::vector<ItemType>& GetResultItems() const { return _resultItems; }
    /// How many result items each item handed in pays.
    const std::vector<int32_t>& GetResultMultipliers() const { return _resultMultiplier; }

    /// True when this very item finished the slot.
    bool InputOneWantedItem(int32_t slot);
    int32_t CountCompletedItems() const;
    OrderedSet<ItemType> GetUncompletedWantedItems() const;

    ItemType GetTotalCompletionReward() const { return _totalCompleteRewardItem; }
    /// Zero once claimed.
    int32_t GetTotalCompletionAmount() const { return _totalCompleteRewardAmount; }
    bool IsReadyForTotalCompletionClaim() const;
    void MarkTotalCompleteRewardClaimed() { _totalCompleteRewardAmount = 0; }

private:
    std::vector<ItemType> _wantedItems;
    std::vector<int32_t> _wantedAmounts;
    std::vector<ItemType> _resultItems;
    std::vector<int32_t> _resultMultiplier;
    ItemType _totalCompleteRewardItem{};
    int32_t _totalCompleteRewardAmount = 0;
    VantTime _startTime = VantTime::Epoch;
};

} // namespace GameLogic
