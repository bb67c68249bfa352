/*
 * Checks when a daily task day begins, how a set of tasks is picked and how it is worked off. The
 * fixture fills a config with item chains, AddTask adds a sheet row per task, and Roll returns the
 * picks as a string of letters. Picks come from the player's random generator, so the roll tests
 * copy or seed it, and the order of draws is part of what they fix. The last test builds its set
 * by hand and takes it from start to claim.
 */
#include <gmock/gmock.h>

#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/player/daily_tasks/daily_task_definitions.h"
#include "logic/player/daily_tasks/daily_task_status.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/progress/progress_state.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/logic/sheet_rows.h"
#include "tests/support/logic/test_items.h"

namespace GameLogic {
namespace {

using namespace DailyTaskDefinitions;
using testing::ElementsAre;

// 2024 is a leap year, so the day before March 1 is February 29 below.
VantTime At(int32_t month, int32_t day, int32_t hour, int32_t minute = 0, int32_t second = 0) {
    return VantTime::FromDateTime(DateTime(2024, month, day, hour, minute, second));
}

class DailyTasksTest : public LogicTest {
protected:
    DailyTasksTest() {
        AddChain(Config(), "Bottle", {ItemType::Bottle_01, ItemType::Bottle_02, ItemType::Bottle_03});
        AddChain(Config(), "Drawer", {ItemType::Drawer_01, ItemType::Drawer_02, ItemType::Drawer_03});
        AddItem(Config(), ItemType::Flower_01);
    }

    /// Each task is named by one letter.
    void AddTask(char name, const char* wanted, int32_t startLevel = 1, int32_t amount = 1) {
        const std::string header =
            "ConfigKey,StartLevel,EndLevel,RequiredItemType,RequiredAmount,RewardItemType,RewardAmount\n";
        // The level fills both StartLevel and EndLevel, so a task is offered at that one level.
        AddRows<DailyTaskSource>(
            Config().DailyTasks,
            header + Format("{0},{1},{1},{2},{3},Flower_01,2", std::string(1, name), startLevel, wanted, amount),
            Config());
    }

    std::string Roll() {
        std::string names;
        for (const auto task : RollDailyTasksForPlayer(Player())) names += task->ConfigKey.Value();
        return names;
    }
};

TEST_F(DailyTasksTest, ADayBeginsAtTwoInTheAfternoon) {
    EXPECT_EQ(CalculateDailyTasksStartTime(At(3, 5, 13, 59, 59)), At(3, 4, 14));
    EXPECT_EQ(CalculateDailyTasksStartTime(At(3, 5, 14)), At(3, 5, 14));
    EXPECT_EQ(CalculateDailyTasksStartTime(At(3, 1, 0)), At(2, 29, 14));
}

TEST_F(DailyTasksTest, TheRollFavoursWhatThePlayerNearlyHasAndDrawsInAFixedOrder) {
    AddTask('a', "Bottle_03");
    AddTask('b', "Drawer_03");
    AddTask('x', "Drawer_01", /*startLevel=*/2);
    AddTask('c', "Bottle_01");
    AddTask('d', "Drawer_01");
    AddTask('e', "Bottle_01");
    // The visible Drawer_02 here and the one stored below are worth two Drawer_01 each, four in
    // all. The Bottle_03 is only partially visible and does not count. So task b is short by 4 - 4
    // = 0 and d by 1 - 4 = -3.
    SetGarage(
        {{ItemType::Drawer_02, ItemVisibility::Visible}, {ItemType::Bottle_03, ItemVisibility::PartiallyVisible}});
    for (const ItemType stored : {ItemType::Drawer_02, ItemType::Flower_01}) {
        Player().GarageBoardInventory->AddItemToInventory(MakeShared<MergeItem>(Config().Items[stored], StartTime),
                                                          StartTime);
    }
    // Four drawers' worth and no bottles leave the tasks short by -3, 0, 1, 1 and 4.
    const std::string ranking = "dbcea";
    // The weights stand at about 5:4:3:2:1, so the first-ranked d leads roughly one roll in three.
    std::vector<F32> weights;
    for (const int32_t raw : {65536, 52429, 39322, 26215, 13108}) weights.push_back(F32::FromRaw(100 * raw));

    for (int32_t day = 0; day < 50; ++day) {
        // A copy, so that replaying the draws leaves the player's generator where Roll has to
        // start.
        RandomPCG random = *Player().Random;
        std::string eligible = "abcde";
        std::string expected(1, ranking.at(random.GetWeightedIndex(weights)));
        // The first pick stays in this pool and may come up again. Four draws without repeats
        // leave one letter over.
        while (eligible.size() > 1) {
            expected += random.Choice(eligible);
            std::erase(eligible, expected.back());
        }
        // The last pick comes from all tasks in config order, with x of level 2 in third place, or
        // from the one letter left over.
        const std::string lastPool = random.NextBool() ? "abxcde" : eligible;
        expected += random.Choice(lastPool);

        ASSERT_EQ(Roll(), expected);
        // Equal next numbers show that Roll made no draw more or fewer than the replay.
        ASSERT_EQ(Player().Random->NextUInt(), random.NextUInt());
    }
}

TEST_F(DailyTasksTest, AThinPoolGivesAShorterSet) {
    AddTask('a', "Bottle_01");
    *Player().Random = RandomPCG::CreateFromSeed(7);
    // With one eligible task there are no draws between the first and the last pick, hence two
    // letters and not six.
    EXPECT_EQ(Roll(), "aa") << "the last pick keeps to the level";

    Player().ProgressState->SetCurrentPlayerLevel(2);
    EXPECT_EQ(Roll(), "a") << "the last pick ignores the level";
}

TEST_F(DailyTasksTest, ASetIsWorkedOffSlotBySlotAndClaimedOnce) {
    AddTask('a', "Bottle_01", 1, /*amount=*/2);
    AddTask('b', "Drawer_01");
    const auto task = [&](const char* id) { return &FinishedConfig().DailyTasks[DailyTaskId::FromString(id)]; };
    DailyTaskStatus status;
    EXPECT_FALSE(status.IsDailyTaskOngoing(At(3, 5, 14)));
    EXPECT_FALSE(status.IsReadyForTotalCompletionClaim());

    status.StartNewDailyTask({task("a"), task("b"), task("b")}, TotalCompleteItem, 1, At(3, 5, 14));
    EXPECT_TRUE(status.IsDailyTaskOngoing(At(3, 6, 13, 59, 59)));
    EXPECT_FALSE(status.IsDailyTaskOngoing(At(3, 6, 14)));
    EXPECT_THAT(status.GetResultMultipliers(), ElementsAre(2, 2, 2));
    // Drawer_01 fills two slots but is listed once.
    EXPECT_THAT(status.GetUncompletedWantedItems().ToVector(), ElementsAre(ItemType::Bottle_01, ItemType::Drawer_01));

    // True comes only from the item that completes the slot: the first of two bottles gives false,
    // the second true, and a third changes nothing.
    EXPECT_FALSE(status.InputOneWantedItem(0));
    EXPECT_TRUE(status.InputOneWantedItem(0));
    EXPECT_FALSE(status.InputOneWantedItem(0));
    EXPECT_THAT(status.GetWantedAmounts(), ElementsAre(0, 1, 1));
    EXPECT_THROW(status.InputOneWantedItem(3), ArgumentOutOfRangeException);
    status.InputOneWantedItem(1);
    EXPECT_EQ(status.CountCompletedItems(), 2);
    EXPECT_FALSE(status.IsReadyForTotalCompletionClaim());

    status.InputOneWantedItem(2);
    EXPECT_TRUE(status.IsReadyForTotalCompletionClaim());
    status.MarkTotalCompleteRewardClaimed();
    EXPECT_FALSE(status.IsReadyForTotalCompletionClaim());
}

} // namespace
} // namespace GameLogic
