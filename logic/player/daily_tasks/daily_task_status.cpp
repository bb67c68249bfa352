/*
 * Holds the progress of one day's tasks, from the roll to the claim of the final reward.
 * StartNewDailyTask copies what it needs out of the definitions, so later config changes do not
 * alter a running set. InputOneWantedItem then counts a slot's remaining amount down to zero, and
 * the completion queries derive their answers from those amounts.
 */
#include "logic/player/daily_tasks/daily_task_status.h"

#include <algorithm>
#include <utility>

#include "logic/board/items/item_definition.h"
#include "logic/player/daily_tasks/daily_task_definitions.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// The numbers do not follow the order of declaration: _resultMultiplier is declared fourth but has
// number 7.
VANT_CLASS(DailyTaskStatus, "GameLogic.Player",
    Member(1, _wantedItems, Named("wantedItems"), ExcludeFromGdprExport),
    Member(2, _wantedAmounts, Named("wantedAmounts"), ExcludeFromGdprExport),
    Member(3, _resultItems, Named("resultItems"), ExcludeFromGdprExport),
    Member(4, _totalCompleteRewardItem, Named("totalCompleteRewardItem"), ExcludeFromGdprExport),
    Member(5, _totalCompleteRewardAmount, Named("totalCompleteRewardAmount"), ExcludeFromGdprExport),
    Member(6, _startTime, Named("startTime"), ExcludeFromGdprExport),
    Member(7, _resultMultiplier, Named("resultMultiplier"), ExcludeFromGdprExport));

// Fills a fresh status and assigns it at the end, so nothing of the previous day survives and an
// exception on the way leaves the current set untouched.
void DailyTaskStatus::StartNewDailyTask(const std::vector<Ptr<const DailyTaskDefinition>>& tasks, ItemType rewardItem,
                                        int32_t rewardAmount, VantTime startTime) {
    DailyTaskStatus next;
    // Each pass appends once to all four lists, which keeps a slot's index the same in each.
    for (const Ptr<const DailyTaskDefinition> task : tasks) {
        next._wantedItems.push_back(task->RequiredItemType->ConfigKey);
        next._wantedAmounts.push_back(task->RequiredItemsAmount);
        next._resultItems.push_back(task->RewardItemType->ConfigKey);
        next._resultMultiplier.push_back(task->RewardItemAmount);
    }
    next._totalCompleteRewardItem = rewardItem;
    next._totalCompleteRewardAmount = rewardAmount;
    next._startTime = startTime;
    *this = std::move(next);
}

VantTime DailyTaskStatus::GetEndTime() const {
    return _startTime + VantDuration::FromHours(DailyTaskDefinitions::DailyTaskDurationInHours);
}

// With 2 remaining, the first call returns false, the second returns true, and a third returns
// false and changes nothing. False therefore does not tell whether the item was counted.
bool DailyTaskStatus::InputOneWantedItem(int32_t slot) {
    if (slot < 0 || slot >= std::ssize(_wantedAmounts)) {
        throw ArgumentOutOfRangeException(Format("There is no daily task in slot {0}", slot), "slot");
    }
    int32_t& remaining = _wantedAmounts[slot];
    if (remaining <= 0) return false;
    return --remaining == 0;
}

int32_t DailyTaskStatus::CountCompletedItems() const {
    return static_cast<int32_t>(
        std::ranges::count_if(_wantedAmounts, [](int32_t remaining) { return remaining <= 0; }));
}

// Two slots that want the same item yield one entry, and the item stays listed until both are
// finished.
OrderedSet<ItemType> DailyTaskStatus::GetUncompletedWantedItems() const {
    OrderedSet<ItemType> items;
    for (size_t slot = 0; slot < _wantedItems.size(); ++slot) {
        if (_wantedAmounts.at(slot) > 0) items.Add(_wantedItems[slot]);
    }
    return items;
}

// Claiming sets the amount to 0, which turns this false again and prevents a second claim from the
// same set.
bool DailyTaskStatus::IsReadyForTotalCompletionClaim() const {
    return CountCompletedItems() == std::ssize(_wantedAmounts) && _totalCompleteRewardAmount > 0;
}

} // namespace GameLogic
