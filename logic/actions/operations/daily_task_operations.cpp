#include "logic/actions/operations/daily_task_operations.h"

#include "logic/board/merge_board.h"
#include "logic/player/daily_tasks/daily_task_definitions.h"
#include "logic/player/daily_tasks/daily_task_status.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"

namespace GameLogic::MasterFunctions {
namespace {

void AddToGaragePocket(Wallet& wallet, ItemType item, int32_t count) {
    for (int32_t i = 0; i < count; ++i) wallet.AddItemToPocket(item, MergeBoardId::Garage);
}

} // namespace

bool TryToRollNewDailyTasks(PlayerModel& player, VantTime now) {
    using namespace DailyTaskDefinitions;
    if (player.DailyTaskStatus->IsDailyTaskOngoing(now)) return false;

    const auto [rewardItem, rewardAmount] = GetTotalCompletionReward();
    player.DailyTaskStatus->StartNewDailyTask(RollDailyTasksForPlayer(player), rewardItem, rewardAmount,
                                              CalculateDailyTasksStartTime(now));
    return true;
}

bool TryToInputWantedDailyTaskItem(int32_t slot, MergeBoard& board, Wallet& wallet, DailyTaskStatus& status,
                                   VantTime now) {
    const ItemType wanted = status.GetWantedItems().at(slot);
    const ItemType result = status.GetResultItems().at(slot);
    const int32_t multiplier = status.GetResultMultipliers().at(slot);
    if (wanted == ItemType::None) return false;
    if (!board.FindAndRemoveFirstVisibleItemOfCertainType(wanted, now, /*areBubbleItemsAllowed=*/false)) return false;

    status.InputOneWantedItem(slot);
    AddToGaragePocket(wallet, result, multiplier);
    return true;
}

bool TryToClaimTotalCompletionDailyTaskReward(Wallet& wallet, DailyTaskStatus& status) {
    if (!status.IsReadyForTotalCompletionClaim()) return false;

    const int32_t amount = status.GetTotalCompletionAmount();
    status.MarkTotalCompleteRewardClaimed();
    AddToGaragePocket(wallet, status.GetTotalCompletionReward(), amount);
    return true;
}

} // namespace GameLogic::MasterFunctions
