/*
 * Takes daily tasks from their start, through handing in items, to the final reward. Some tests
 * start tasks through the action, others put the one configured task straight into the player's
 * status. Handing in a bottle removes it from the board and pays lamps into the pocket, and the
 * final reward can be claimed once the wanted amount is reached.
 */
#include "logic/actions/progress/daily_task_actions.h"
#include "logic/analytics/player_log_events.h"
#include "logic/analytics/progress_analytics.h"
#include "logic/analytics/reward_analytics.h"
#include "logic/player/daily_tasks/daily_task_definition.h"
#include "logic/player/daily_tasks/daily_task_status.h"
#include "tests/logic/actions/action_test.h"
#include "tests/support/logic/sheet_rows.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;

class DailyTaskActions : public ActionTest {
protected:
    /// The only task wants two bottles, and pays three lamps for each.
    DailyTaskActions() {
        AddChain(Config(), "Bottle", {Bottle_01});
        Define(Lamp_01);
        AddRows<DailyTaskSource>(
            Config().DailyTasks,
            "ConfigKey,StartLevel,EndLevel,RequiredItemType,RequiredAmount,RewardItemType,RewardAmount\n"
            "Bottles,1,9,Bottle_01,2,Lamp_01,3",
            Config());
    }

    DailyTaskStatus& Status() { return *Player().DailyTaskStatus; }

    // Bypasses the start action, so the task is known exactly: slot 0 is the single slot and
    // DailyBox_01 the final reward.
    void StartOneTask() {
        Status().StartNewDailyTask({Config().DailyTasks.TryGetValue(DailyTaskId::FromString("Bottles"))}, DailyBox_01,
                                   1, Start);
    }

    void HandInBottle() {
        Place({0, 0}, Bottle_01);
        EXPECT_TRUE(Succeeds(InputWantedDailyTaskItem(0)));
        EXPECT_EQ(TypeAt({0, 0}), None);
    }
};

TEST_F(DailyTaskActions, NewTasksStartWhenTheDayIsOver) {
    Progress().SetItemDiscovered(Bottle_01);
    Place({0, 0}, Bottle_01);
    EXPECT_TRUE(Succeeds(StartNewDailyTasks()));
    EXPECT_THAT(Status().GetWantedItems(), testing::Contains(Bottle_01));
    EXPECT_EQ(Status().GetTotalCompletionReward(), DailyBox_01);
    const VantTime end = Status().GetEndTime();

    // One second before the end is still too early. The end itself already counts as over, and the
    // new tasks start at that moment.
    Advance(end - Start - Seconds(1));
    EXPECT_TRUE(Refuses(StartNewDailyTasks(), ActionResult::DailyTaskStillActive));

    Advance(Seconds(1));
    EXPECT_TRUE(Succeeds(StartNewDailyTasks()));
    EXPECT_EQ(Status().GetStartTime(), end);
}

TEST_F(DailyTaskActions, ASlotNeedsItsItemOutsideABubble) {
    StartOneTask();
    Place({0, 0}, Bottle_01, Visible, /*inBubble=*/true);

    EXPECT_TRUE(Refuses(InputWantedDailyTaskItem(-1), ActionResult::DailyTaskInvalidSlotIndex));
    // With one task, index 1 is the first past the end.
    EXPECT_TRUE(Refuses(InputWantedDailyTaskItem(1), ActionResult::DailyTaskInvalidSlotIndex));
    // The index is valid here, so it is the bubble that makes the bottle unusable.
    EXPECT_TRUE(RefusesOnCommit(InputWantedDailyTaskItem(0), ActionResult::DailyTaskInputFailed));
}

TEST_F(DailyTaskActions, ASlotPaysForEveryItemEvenWhenFinished) {
    StartOneTask();
    // The report gives the amount wanted before the hand-in. The third bottle arrives when 0 are
    // wanted, and is still taken and paid for.
    for (const int32_t wantedBefore : {2, 1, 0}) {
        HandInBottle();
        EXPECT_EQ(Reported<AnalyticsEventDailyTaskCompleted>().RequiredItemCount, wantedBefore);
    }
    // Three bottles at three lamps each.
    EXPECT_EQ(Pocket(), std::vector(9, Lamp_01));
    EXPECT_EQ(Reported<AnalyticsEventDailyTaskCompleted>().RewardItem, "Lamp_01");
    EXPECT_EQ(Reported<PlayerDailyTaskCompleted>().Wanted, Bottle_01);
}

TEST_F(DailyTaskActions, TheFinalRewardIsClaimedOnceAllIsHandedIn) {
    const ClaimTotalCompletionDailyTaskReward claim;
    // With no task ever started, the answer is that all is completed, not that the claim is
    // unready.
    EXPECT_TRUE(Refuses(claim, ActionResult::DailyTaskAlreadyTotalCompleted));

    StartOneTask();
    HandInBottle();
    EXPECT_TRUE(Refuses(claim, ActionResult::DailyTaskNotReadyForTotalComplete));

    HandInBottle();
    // Removes the six lamps paid so far, so that the pocket shows the final reward alone.
    Wallet().ClearWallet(Garage);
    EXPECT_TRUE(Succeeds(claim));
    EXPECT_THAT(Pocket(), ElementsAre(DailyBox_01));
    EXPECT_EQ(Reported<PlayerDailyTaskFinalRewardCollected>().Reward, DailyBox_01);
    EXPECT_EQ(Reported<AnalyticsPlayerItemRewardGained>().Amount, 1);

    // A second claim is answered as not ready, unlike the claim made before any task.
    EXPECT_TRUE(Refuses(claim, ActionResult::DailyTaskNotReadyForTotalComplete));
}

} // namespace
} // namespace GameLogic
