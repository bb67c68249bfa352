/*
 * Executes the three player actions of the daily tasks. Each tests the status first, returns
 * Success there when commit is false, and otherwise leaves the change to a function in
 * MasterFunctions, whose refusal becomes an error result. Handing in an item and claiming the
 * final reward then report to player events and analytics, using values read before the change.
 */
#include "logic/actions/progress/daily_task_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/actions/operations/daily_task_operations.h"
#include "logic/analytics/player_log_events.h"
#include "logic/analytics/progress_analytics.h"
#include "logic/analytics/reward_analytics.h"
#include "logic/board/item_type.h"
#include "logic/player/daily_tasks/daily_task_status.h"
#include "logic/player/player_model.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(StartNewDailyTasks, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::StartNewDailyTasks), AllowNoMembers);

VANT_CLASS(InputWantedDailyTaskItem, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::InputWantedDailyTaskItem),
    Member(1, ZeroBasedSlotIndex));

VANT_CLASS(ClaimTotalCompletionDailyTaskReward, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::ClaimTotalCompletionDailyTaskReward), AllowNoMembers);

VantActionResult StartNewDailyTasks::Execute(PlayerModel& player, bool commit) const {
    const VantTime now = player.CurrentTime();
    if (player.DailyTaskStatus->IsDailyTaskOngoing(now)) return ActionResult::DailyTaskStillActive;
    if (!commit) return ActionResult::Success;

    // The roll can still refuse after the check above has passed. The caller then gets the same
    // result as for tasks that are still running.
    return MasterFunctions::TryToRollNewDailyTasks(player, now) ? ActionResult::Success
                                                                : ActionResult::DailyTaskStillActive;
}

VantActionResult InputWantedDailyTaskItem::Execute(PlayerModel& player, bool commit) const {
    DailyTaskStatus& status = *player.DailyTaskStatus;
    const int32_t slot = ZeroBasedSlotIndex;
    // Slots count from zero: with three wanted items, 0 to 2 pass, while -1 and 3 are refused. The
    // signed size from std::ssize keeps a negative slot from being compared as a huge unsigned
    // number.
    if (slot < 0 || slot >= std::ssize(status.GetWantedItems())) return ActionResult::DailyTaskInvalidSlotIndex;
    if (!commit) return ActionResult::Success;

    // Copied before the hand-in, which receives the status as a mutable reference and may alter
    // this slot. The events below need the item, the reward and the amounts as they stood before.
    const ItemType wanted = status.GetWantedItems().at(slot);
    const int32_t wantedBefore = status.GetWantedAmounts().at(slot);
    const ItemType reward = status.GetResultItems().at(slot);
    const int32_t rewardCount = status.GetResultMultipliers().at(slot);
    if (!MasterFunctions::TryToInputWantedDailyTaskItem(slot, *player.GarageMergeBoard, *player.Wallet, status,
                                                        player.CurrentTime())) {
        return ActionResult::DailyTaskInputFailed;
    }

    player.CollectPlayerEvent(PlayerDailyTaskCompleted(wanted, reward));
    // The event asks for the device's time. It never reaches the model, so a replay may read another.
    player.SendAnalyticsEvent(AnalyticsEventDailyTaskCompleted(
        player, slot, ToString(wanted), wantedBefore, ToString(reward), rewardCount, VantTime::Now().ToString()));
    return ActionResult::Success;
}

VantActionResult ClaimTotalCompletionDailyTaskReward::Execute(PlayerModel& player, bool commit) const {
    DailyTaskStatus& status = *player.DailyTaskStatus;
    const ItemType reward = status.GetTotalCompletionReward();
    // A reward of None means that the final reward is already taken. Testing it ahead of the
    // readiness gives a second claim its own result, whatever the readiness check would say.
    if (reward == ItemType::None) return ActionResult::DailyTaskAlreadyTotalCompleted;
    if (!status.IsReadyForTotalCompletionClaim()) return ActionResult::DailyTaskNotReadyForTotalComplete;
    if (!commit) return ActionResult::Success;

    // Read before the claim for the same reason as the reward above: the claim may change the
    // status, and the analytics event has to name what was actually granted.
    const int32_t amount = status.GetTotalCompletionAmount();
    if (!MasterFunctions::TryToClaimTotalCompletionDailyTaskReward(*player.Wallet, status)) {
        return ActionResult::DailyTaskNotReadyForTotalComplete;
    }

    player.CollectPlayerEvent(PlayerDailyTaskFinalRewardCollected(reward));
    AnalyticsPlayerItemRewardGained gained(player, CurrencySource::DailyTaskReward);
    gained.ItemName = ToString(reward);
    gained.Amount = amount;
    player.SendAnalyticsEvent(gained);
    return ActionResult::Success;
}

} // namespace GameLogic
