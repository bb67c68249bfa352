/*
 * Drags an item from 0,0 onto 3,3 and checks both the board's forecast and what the drag then
 * does: merging, moving, swapping or sinking in, with the bubbles, boosters and experience that a
 * merge can add. The fixture places the items, runs one Process call at a given time and compares
 * the returned acts as text. Times in those texts are milliseconds after the start, so After(1)
 * reads as @1000.
 */
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/sink.h"
#include "tests/logic/board/board_test.h"

namespace GameLogic {
namespace {

class BoardDragTest : public MergeBoardTest {
protected:
    static constexpr Coordinate From{0, 0};
    static constexpr Coordinate To{3, 3};

    BoardDragTest() {
        // Bottle_06 ends the chain, so two of them have nothing to merge into and the drag becomes
        // a swap.
        AddChain(Config(), "Bottle", {Bottle_03, Bottle_04, Bottle_05, Bottle_06});
        Define(Vase_01);
        // An item that cannot be moved serves as the obstacle and as a source that refuses to be
        // dragged.
        Define(Tree_01).Movable = false;
    }

    static Shared<const MergeFeatures> Into(ItemType type) {
        return MakeShared<MergeFeatures>(MergeFeatures::AlwaysInto(type));
    }

    // Puts a fresh pair on both cells each time, replacing what an earlier merge left there, so
    // one test can call it repeatedly on the same board.
    Texts MergeTwo(ItemType type, bool bubblesCanAppear = false, VantTime time = After(1)) {
        Put(From, type);
        Put(To, type);
        return Describe(Board.ProcessMerge(From, To, time, AllSeen, bubblesCanAppear, FullChance, Context));
    }
};

TEST_F(BoardDragTest, TheOutcomeFollowsBothItems) {
    struct Case {
        ItemType Source;
        ItemVisibility SourceVisibility;
        ItemType Target;
        ItemVisibility TargetVisibility;
        MergeResult Expected;
    };
    // The source must be visible and movable, or nothing happens. An equal target merges even when
    // only partially visible. A target that is hidden, locked with another type or immovable
    // cannot trade places, so the drag counts as a move.
    const Case cases[] = {
        {Bottle_03, Visible, Bottle_03, Visible, MergeResult::MergeHappens},
        {Bottle_03, Visible, Bottle_03, PartiallyVisible, MergeResult::MergeHappens},
        {Bottle_03, Visible, Bottle_03, HiddenWithVisibleInside, MergeResult::Move},
        {Bottle_03, Visible, Bottle_04, PartiallyVisible, MergeResult::Move},
        {Bottle_03, Visible, Tree_01, Visible, MergeResult::Move},
        {Bottle_03, Visible, Bottle_04, Visible, MergeResult::Swap},
        {Bottle_06, Visible, Bottle_06, Visible, MergeResult::Swap},
        {Bottle_03, PartiallyVisible, Bottle_03, Visible, MergeResult::Nothing},
        {Tree_01, Visible, Bottle_03, Visible, MergeResult::Nothing},
    };
    for (const Case& drag : cases) {
        SCOPED_TRACE(&drag - cases);
        Put(From, drag.Source, drag.SourceVisibility);
        Put(To, drag.Target, drag.TargetVisibility);
        EXPECT_EQ(Board.GetMoveResult(From, To), drag.Expected);
        // The yes-or-no question has to agree with the forecast in each case.
        EXPECT_EQ(Board.WouldBeValidMergeAttempt(From, To), drag.Expected == MergeResult::MergeHappens);
    }

    // The last case left a visible Bottle_03 on the target. The same type inside a bubble does not
    // merge with it but swaps.
    Put(From, Bottle_03, Visible, /*inBubble=*/true);
    EXPECT_EQ(Board.GetMoveResult(From, To), MergeResult::Swap);
    EXPECT_EQ(Board.GetMoveResult(To, To), MergeResult::Nothing);
}

TEST_F(BoardDragTest, AMoveOntoAnObstacleEndsBesideItOrNowhere) {
    const Shared<MergeItem> vase = Put(From, Vase_01);
    Put(To, Tree_01);
    // The return value is the cell where the item ended up: 3,2, directly above the obstacle.
    EXPECT_EQ(Board.ProcessMove(From, To, After(1)), (Coordinate{3, 2}));
    EXPECT_EQ((Board[{3, 2}]), vase);
    EXPECT_TRUE(Board.IsEmpty(From));
    EXPECT_EQ(Board.LastModificationTime(), After(1));

    // Only empty cells are filled, so the tree stays at 3,3. With no room left the item remains
    // where it was.
    FillWith(Bottle_03);
    EXPECT_EQ(Board.ProcessMove(From, To, After(2)), From);
    EXPECT_EQ(TypeAt(From), Bottle_03);
}

TEST_F(BoardDragTest, ASwapTradesCellsOnlyOnAFullBoard) {
    const Shared<MergeItem> vase = Put({3, 2}, Vase_01);
    const Shared<MergeItem> bottle = Put(To, Bottle_03);
    // The vase takes 3,3 and the bottle is pushed to 4,2, which is the cell returned. The vase's
    // old cell 3,2 is not used for it.
    EXPECT_EQ(Board.ProcessSwap({3, 2}, To, After(1)), (Coordinate{4, 2}));
    // The list goes by rows, so the bottle at 4,2 precedes the vase at 3,3.
    EXPECT_EQ(Board.GetAllMergeItems(), (std::vector{bottle, vase}));

    FillWith(Bottle_04);
    // Now there is no free cell for the displaced vase, so it gets the bottle's old one.
    EXPECT_EQ(Board.ProcessSwap({4, 2}, To, After(2)), (Coordinate{4, 2}));
    EXPECT_EQ(Board[To], bottle);
    EXPECT_EQ((Board[{4, 2}]), vase);
    EXPECT_EQ(Board.LastModificationTime(), After(2));
}

TEST_F(BoardDragTest, AMergeRevealsItsNeighboursDepthFirst) {
    Put({3, 2}, Vase_01, HiddenWithVisibleInside);
    Put({3, 1}, Vase_01, HiddenWithPartiallyVisibleInside);
    Put({3, 0}, Vase_01, HiddenWithVisibleInside);
    Put({4, 3}, Vase_01, HiddenWithPartiallyVisibleInside);
    Put({2, 3}, Vase_01, PartiallyVisible);

    // The vase at 3,2 becomes fully visible and passes the reveal on to 3,1 before 4,3 has its
    // turn. The one at 3,1 becomes only partially visible, which stops the chain before 3,0. The
    // vase at 2,3 is already partially visible and yields no act. The merge itself is reported
    // last.
    EXPECT_EQ(MergeTwo(Bottle_03), (Texts{"BecameVisible 3,2 @1000", "BecamePartiallyVisible 3,1 @1000",
                                          "BecamePartiallyVisible 4,3 @1000", "Merge 0,0>3,3 @1000"}));
    EXPECT_EQ(TypeAt(To), Bottle_04);
    EXPECT_TRUE(Board.IsEmpty(From));
    EXPECT_EQ(Board.LastModificationTime(), After(1));
}

TEST_F(BoardDragTest, AMergeIntoLevelFiveThrowsOutExperienceUnlessItIsExperienceOrEventProgress) {
    AddChain(Config(), "Experience", {Experience_04, Experience_05});
    AddChain(Config(), "EventProgress", {EventProgress_04, EventProgress_05});
    EXPECT_EQ(MergeTwo(Experience_04), Texts{"Merge 0,0>3,3 @1000"});
    EXPECT_EQ(MergeTwo(EventProgress_04), Texts{"Merge 0,0>3,3 @1000"});
    // Bottle_05 is the product here, and the experience item lands above it. The two merges before
    // it left that cell free.
    EXPECT_EQ(MergeTwo(Bottle_04), (Texts{"Merge 0,0>3,3 @1000", "ManualSpawned 3,3>3,2 @1000"}));
    EXPECT_EQ(TypeAt({3, 2}), Experience_01);
}

TEST_F(BoardDragTest, ABubbleTakesTheLastCellAndTheExtraProductIsDrawnAllTheSame) {
    const auto mechanic = MakeShared<SameItemsMergeMechanic>(Always(Lamp_05), Visible);
    Define(Lamp_04, {.Merge = MakeShared<MergeFeatures>(mechanic, OneOf({{Vase_01, 1}}))});
    Define(Lamp_05, {.Bubble = Bubbling(100, None)});
    FillWith(Tree_01);
    // A copy of the generator, moved on by one draw, gives the state to expect after the merge.
    RandomPCG afterOneDraw = Random;
    afterOneDraw.NextUInt();

    // The merge frees 0,0, the only empty cell, and the bubble takes it. The extra product then
    // has nowhere to go and is reported as Nothing, yet its draw has still been made.
    EXPECT_EQ(MergeTwo(Lamp_04, /*bubblesCanAppear=*/true),
              (Texts{"Merge 0,0>3,3 @1000", "ManualSpawned 3,3>0,0 @1000", "Nothing 3,3 @epoch"}));
    EXPECT_EQ(TypeAt(From), Lamp_05);
    EXPECT_TRUE(Board[From]->Bubble().IsInsideBubble());
    EXPECT_EQ(Statistics.BubbleGraceChanceTimestamp, After(1));
    EXPECT_EQ(Random, afterOneDraw);
}

TEST_F(BoardDragTest, InsteadOfABubbleABoosterMayAppear) {
    Define(Booster_01);
    Define(TimeSkipBooster_01);
    Definition(Vase_01);
    // Whether a booster appears depends on the time, so the loop steps forward by a millisecond
    // until the answer is yes. Both merges below run at that moment.
    VantTime lucky = Start;
    while (!BubbleSpawnLogic::ShouldSpawnBooster(lucky, Context)) lucky += Millis(1);

    // The same lucky time adds nothing while bubbles are switched off; only the merge is reported.
    EXPECT_EQ(MergeTwo(Bottle_03, /*bubblesCanAppear=*/false, lucky).size(), 1);
    EXPECT_EQ(MergeTwo(Bottle_03, /*bubblesCanAppear=*/true, lucky).size(), 2);
    EXPECT_THAT(TypeAt({3, 2}), testing::AnyOf(Booster_01, TimeSkipBooster_01));
    EXPECT_EQ(Board.CountAllItemsInBubbles(), 1);
    // A booster takes the bubble's place without touching the timestamp that a real bubble sets.
    EXPECT_EQ(Statistics.BubbleGraceChanceTimestamp, VantTime::Epoch);
}

TEST_F(BoardDragTest, AMergeWithoutAProductLeavesBothItems) {
    Define(Lamp_01, {.Merge = Into(None)});
    EXPECT_EQ(MergeTwo(Lamp_01), Texts{});
    EXPECT_EQ(Board.CountItemsOfType(Lamp_01), 2);
}

TEST_F(BoardDragTest, ASinkTurnsIntoItsRewardWhenItHasEnough) {
    // In this class From is the corner cell, which hides the helper of that name, hence the
    // qualifier. Each vase scores 1 and the sink needs 2.
    Define(Cow_01, {.Sink = ItemTest::From(SinkFeaturesSource{
                        .FactoryType = "Simple", .Scores = {"Vase_01;1"}, .Reward = Bottle_06, .FinalScore = 2})});
    Put(To, Cow_01);
    Put(From, Bottle_03);
    EXPECT_FALSE(Board.WouldBeValidSinkAttempt(From, To));
    Put(From, Vase_01, Visible, /*inBubble=*/true);
    EXPECT_FALSE(Board.WouldBeValidSinkAttempt(From, To));

    Put(From, Vase_01);
    Put(To, Cow_01, PartiallyVisible);
    EXPECT_FALSE(Board.WouldBeValidSinkAttempt(From, To));
    Put(To, Cow_01);
    EXPECT_TRUE(Board.WouldBeValidSinkAttempt(From, To));
    // The first vase brings the score to 1, so the cow stays. The second makes it 2 and adds the
    // transform.
    EXPECT_EQ(Describe(Board.ProcessSinkIn(From, To, After(1), Context)), Texts{"SinkIn 0,0>3,3 @1000"});
    Put(From, Vase_01);
    EXPECT_EQ(Describe(Board.ProcessSinkIn(From, To, After(2), Context)),
              (Texts{"SinkIn 0,0>3,3 @2000", "Transform 3,3 @2000"}));
    EXPECT_EQ(TypeAt(To), Bottle_06);
    EXPECT_TRUE(Board.IsEmpty(From));
}

} // namespace
} // namespace GameLogic
