/*
 * Checks the actions that follow from dropping one item on another cell: moving, swapping,
 * merging, feeding a sink and using a tool. Each takes the source cell before the target cell, and
 * the result is read from the board, from the list handed to the action and from the reported
 * events. The lists are shared handles, which the actions fill as they run.
 */
#include "logic/actions/board/drag_actions.h"
#include "logic/analytics/board_analytics.h"
#include "logic/board/chains/merge_features.h"
#include "tests/logic/actions/board/board_action_test.h"

namespace GameLogic {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using DragActions = BoardActionTest;

TEST_F(DragActions, AMoveAndASwapReturnWhereTheItemsWent) {
    Place(Here, Wood_01);
    Place(There, Wood_02);
    const auto cells = MakeReturnList<Coordinate>();

    // The target is occupied, so this is no move. The refused action adds no cell, which is why
    // the list below has two entries for three actions.
    EXPECT_TRUE(RefusesOnCommit(TryMergeBoardMove(Garage, Here, There, cells), ActionResult::WouldNotBeValidMove));
    EXPECT_TRUE(Succeeds(TryMergeBoardMove(Garage, Here, Vacant, cells)));
    EXPECT_TRUE(Succeeds(TryMergeBoardSwap(Garage, Vacant, There, cells)));

    ASSERT_THAT(*cells, ElementsAre(Vacant, testing::_));
    EXPECT_EQ(TypeAt(There), Wood_01);
    // The swap returns the cell where the displaced item ended up. The test looks there instead of
    // assuming that it is the cell the other item came from.
    EXPECT_EQ(TypeAt(cells->back()), Wood_02);
}

TEST_F(DragActions, AMergeDiscoversItsProductAndIsCounted) {
    Place(Here, Wood_01);
    Place(There, Wood_01);

    EXPECT_TRUE(Succeeds(TryMergeBoardMerge(Garage, Here, There, Acts)));

    EXPECT_THAT(TakeSteps(), Contains(Step::Merge));
    EXPECT_EQ(TypeAt(Here), None);
    EXPECT_EQ(TypeAt(There), Wood_02);
    EXPECT_EQ(Player().Statistics->GetMergeCount(Garage), 1);
    // Only the discovery of Wood_02 is reported; a plain merge is counted in the statistics but
    // sends no event of its own.
    EXPECT_THAT(ReportedNames(), ElementsAre("AnalyticsEventItemDiscovered"));
}

TEST_F(DragActions, AMergeIntoAChestIsReported) {
    // Must come before the first Place, which ends the definitions.
    Define(Lamp_01, {.Merge = MakeShared<MergeFeatures>(MergeFeatures::AlwaysInto(Chest))});
    Place(Here, Lamp_01);
    Place(There, Lamp_01);

    EXPECT_TRUE(Succeeds(TryMergeBoardMerge(Garage, Here, There)));
    EXPECT_EQ(Reported<AnalyticsEventItemMerge>().MergedItem, Chest);
}

TEST_F(DragActions, AReplayLeavesTheCallersListAlone) {
    const auto cells = MakeReturnList<Coordinate>();
    const TryMergeBoardMove move(Garage, Here, There, cells);

    // The same action object runs twice on a board set up anew. The first run writes its cell to
    // the list, and the second must add nothing, so one entry remains.
    for (int32_t run = 0; run < 2; ++run) {
        Board().ClearBoard(Start);
        Place(Here, Wood_01);
        EXPECT_TRUE(Succeeds(move));
    }
    EXPECT_THAT(*cells, ElementsAre(There));
}

TEST_F(DragActions, ACompletedSinkDiscoversItsReward) {
    Place(Here, Wood_01);
    Place(There, Sink);

    // With the cells exchanged, Wood_01 would be the sink, and it has none of a sink's features.
    EXPECT_TRUE(Refuses(TryMergeBoardSink(Garage, There, Here), ActionResult::WouldNotBeValidSinkIn));
    EXPECT_TRUE(Succeeds(TryMergeBoardSink(Garage, Here, There, Acts)));

    EXPECT_THAT(TakeSteps(), Contains(Step::SinkIn));
    EXPECT_EQ(TypeAt(There), Wood_03);
    EXPECT_TRUE(Progress().HasItemBeenDiscovered(Wood_03));
}

TEST_F(DragActions, AToolIsReportedOnlyWithAListedTag) {
    const auto upgrade = [&](std::string listedTag) {
        Config().SharedGlobals.Edit().ItemTagsRequiringBoosterAnalytics = std::vector{std::move(listedTag)};
        Place(Here, Upgrader);
        Place(There, Wood_01);
        EXPECT_TRUE(Succeeds(TryMergeBoardConsumeIn(Garage, Here, There, Acts)));
        EXPECT_THAT(TakeSteps(), Contains(Step::Consumed));
        EXPECT_EQ(TypeAt(There), Wood_02);
    };

    // Tags are compared with their case, so "tool" does not match the item's "Tool". This call
    // comes first, so that the names checked after it cannot include the event of the matching
    // one.
    upgrade("tool");
    EXPECT_THAT(ReportedNames(), Not(Contains("AnalyticEventBoosterUsed")));

    upgrade("Tool");
    EXPECT_EQ(Reported<AnalyticEventBoosterUsed>().SourceItem, Upgrader);
    EXPECT_EQ(Reported<AnalyticEventBoosterUsed>().TargetItem, Wood_01);
}

} // namespace
} // namespace GameLogic
