/*
 * The tests check how a drop is resolved from the dragged item, the pointed cell and a near cell.
 * Each lays out items on the board and compares the chosen result and target, the marks shown
 * during the drag, the options of the pointed cell, or the reasons why a tool refused. Resolve
 * passes the fixture's cells, board and consumption context to ResolveDrop. The larger tests run
 * tables of cases, with a new board for each row.
 */
#include "logic/board/drop_resolution.h"

#include "logic/board/behaviours/consumable.h"
#include "logic/board/behaviours/consumption_check.h"
#include "logic/board/behaviours/consumption_context.h"
#include "logic/board/behaviours/sink.h"
#include "logic/player/progress/progress_state.h"
#include "tests/logic/board/board_test.h"

namespace GameLogic {
namespace {

// Defines a small set of items, one for each role in a drop: bottles that merge, an immovable
// tree, a chest, a sink and two tools. Derived tests place them on three fixed cells.
class DropResolutionTest : public MergeBoardTest {
protected:
    // Inside this class the name hides the helper ItemTest::From, which is why the constructor
    // calls that one with its class name.
    static constexpr Coordinate From{0, 0};
    static constexpr Coordinate To{3, 3};
    // The direct neighbour of To, while From lies away from both, so an item in the starting cell
    // is not next to the target.
    static constexpr Coordinate Near{4, 3};

    // The two tools run the same logic and differ only in AllowNearMatching, so a different
    // outcome comes from that flag.
    static constexpr ItemType Scissors = DustRemover_01;
    /// Reaches for the near cell, as items do.
    static constexpr ItemType ReachingScissors = LevelDownBoosterScissors_01;

    // Definitions go here because the first item made ends them. Bottle_03 is the lowest level of
    // the chain and Bottle_06 the highest.
    DropResolutionTest() {
        AddChain(Config(), "Bottle", {Bottle_03, Bottle_04, Bottle_05, Bottle_06});
        Define(Vase_01);
        // Define returns the stored definition, so it can still be changed here. An item that
        // cannot be moved serves as the obstacle.
        Define(Tree_01).Movable = false;
        Define(BrownChest_01, {.Chest = Holding({Bottle_03})});
        // The sink accepts Vase_01 and Bottle_03 for one point each and needs 10, so a single drop
        // never completes it. Bottle_04 has no score and is refused.
        Define(Cow_01, {.Sink = ItemTest::From(SinkFeaturesSource{.FactoryType = "Simple",
                                                                  .Scores = {"Vase_01;1", "Bottle_03;1"},
                                                                  .Reward = Bottle_06,
                                                                  .FinalScore = 10})});
        Define(Scissors, {.Consumable = ItemTest::From(ConsumableFeaturesSource{.LogicType = "Scissors"})});
        Define(ReachingScissors, {.Consumable = ItemTest::From(
                                      ConsumableFeaturesSource{.LogicType = "Scissors", .AllowNearMatching = true})});
    }

    // The drag begins at From in all tests. The defaults suit most of them, and the others pass
    // cells of their own, including invalid ones.
    DropResolution Resolve(Coordinate to = To, Coordinate near = Near) {
        return ResolveDrop(Board, From, to, near, Use);
    }

    ProgressState Progress;
    // Declared after Progress, since members are constructed in order of declaration and this one
    // takes Progress. Board and Context belong to base classes and exist by then.
    ConsumptionContext Use{Board, Progress, Context};
};

TEST_F(DropResolutionTest, ChoosesWhatTheDropDoesAndWhere) {
    // A default Item has type None and means an empty cell, so {} in the table leaves the cell
    // free.
    struct Item {
        ItemType Type = None;
        ItemVisibility Visibility = Visible;
        bool InBubble = false;
    };
    struct Case {
        const char* Drop;
        Item Dragged;
        Item Pointed;
        Item Nearby;
        MergeResult Expected;
        // Most cases end on the pointed cell, so a row names a target only when the near cell is
        // chosen. Refused drops report the pointed cell too.
        Coordinate Target = To;
    };
    const Item boxed{Bottle_03, HiddenWithVisibleInside};
    const Item bubbled{Bottle_03, Visible, true};
    // The rows also fix the precedence. A sink, pointed or near, comes before a merge, and within
    // one kind the pointed cell comes before the near one. Where an item cannot land on the
    // pointed cell, as beside the tree, the result is Move and the target is still the pointed
    // cell, not the place where the item ends up.
    const Case cases[] = {
        {"merge", {Bottle_03}, {Bottle_03}, {}, MergeResult::MergeHappens},
        {"merge with a locked item", {Bottle_03}, {Bottle_03, PartiallyVisible}, {}, MergeResult::MergeHappens},
        {"move to a free cell", {Bottle_03}, {}, {}, MergeResult::Move},
        {"move beside an obstacle", {Bottle_03}, {Tree_01}, {}, MergeResult::Move},
        {"move beside a boxed item", {Bottle_03}, boxed, {}, MergeResult::Move},
        {"swap", {Bottle_03}, {Bottle_04}, {}, MergeResult::Swap},
        {"swap with a chest", {Bottle_03}, {BrownChest_01}, {}, MergeResult::Swap},
        {"swap with a bubble, which never merges", {Bottle_03}, bubbled, {}, MergeResult::Swap},
        {"into a sink", {Vase_01}, {Cow_01}, {}, MergeResult::SinkEats},
        {"a sink takes nothing from a bubble", bubbled, {Cow_01}, {}, MergeResult::Swap},
        {"a sink takes only its food", {Bottle_04}, {Cow_01}, {}, MergeResult::Swap},
        {"a locked sink takes nothing", {Vase_01}, {Cow_01, PartiallyVisible}, {}, MergeResult::Move},
        {"the near partner when the pointed cell has none",
         {Bottle_03},
         {Bottle_04},
         {Bottle_03},
         MergeResult::MergeHappens,
         Near},
        {"the pointed partner before the near one", {Bottle_03}, {Bottle_03}, {Bottle_03}, MergeResult::MergeHappens},
        {"a sink near before a merge pointed", {Bottle_03}, {Bottle_03}, {Cow_01}, MergeResult::SinkEats, Near},
        {"a sink pointed before a merge near", {Bottle_03}, {Cow_01}, {Bottle_03}, MergeResult::SinkEats},
        {"a tool", {Scissors}, {Bottle_04}, {}, MergeResult::Consumed},
        {"a tool that keeps to the pointed cell", {Scissors}, {}, {Bottle_04}, MergeResult::Move},
        {"a tool that reaches for the near cell", {ReachingScissors}, {}, {Bottle_04}, MergeResult::Consumed, Near},
        {"a tool goes back from a locked item that it cannot touch",
         {Scissors},
         {Bottle_04, PartiallyVisible},
         {},
         MergeResult::InvalidPosition},
        {"refused: a locked item stays", {Bottle_03, PartiallyVisible}, {Bottle_03}, {}, MergeResult::Nothing},
        {"refused: an obstacle stays", {Tree_01}, {}, {}, MergeResult::Nothing},
        {"refused: nothing to drag", {}, {Bottle_03}, {Bottle_03}, MergeResult::Nothing},
    };
    for (const Case& drop : cases) {
        SCOPED_TRACE(drop.Drop);
        // A new board for each row keeps items of the preceding case from deciding this one.
        Board = MergeBoard(MergeBoardId::Garage, 7, 9, Start);
        // The first pair fixes the type of the list, so the other two can be written as plain
        // braces. A type of None puts nothing into the cell.
        for (const auto& [cell, item] : {std::pair{From, drop.Dragged}, {To, drop.Pointed}, {Near, drop.Nearby}}) {
            if (item.Type != None) Put(cell, item.Type, item.Visibility, item.InBubble);
        }
        const DropResolution resolution = Resolve();
        EXPECT_EQ(resolution.Result, drop.Expected);
        EXPECT_EQ(resolution.Target, drop.Target);
    }
}

// The drag's marks follow each its own rule, and need not show what the drop picks.
TEST_F(DropResolutionTest, MarksEachWhatTheDragCouldDoOnThePointedCellOrElseOnTheNearOne) {
    using Cell = std::optional<Coordinate>;
    // An empty Cell means that the mark is not shown. The visibility comes last with a default,
    // because only the final row needs another one.
    struct Case {
        const char* Drag;
        ItemType Dragged;
        ItemType Pointed;
        ItemType Nearby;
        Cell Merge;
        Cell Sink;
        Cell Tool;
        ItemVisibility PointedVisibility = Visible;
    };
    // The second row has the same layout as a case of the test above. There the drop feeds the
    // sink on Near, while here the mark shows the merge on To and no sink.
    const Case cases[] = {
        {"a merge", Bottle_03, Bottle_03, None, To, {}, {}},
        {"a merge here over a sink beside it, which the drop would feed", Bottle_03, Bottle_03, Cow_01, To, {}, {}},
        {"a sink beside an empty cell", Vase_01, None, Cow_01, {}, Near, {}},
        {"a sink here", Vase_01, Cow_01, Vase_01, {}, To, {}},
        {"a tool", Scissors, Bottle_04, None, {}, {}, To},
        {"a tool that keeps to the pointed cell", Scissors, None, Bottle_04, {}, {}, {}},
        {"a tool that reaches for the near cell", ReachingScissors, None, Bottle_04, {}, {}, Near},
        {"nothing on a boxed item", Bottle_03, Bottle_03, None, {}, {}, {}, HiddenWithVisibleInside},
    };
    for (const Case& drag : cases) {
        SCOPED_TRACE(drag.Drag);
        Board = MergeBoard(MergeBoardId::Garage, 7, 9, Start);
        Put(From, drag.Dragged);
        // Only the pointed and near cells may be empty. Each row has an item to drag, so From is
        // filled without a check.
        if (drag.Pointed != None) Put(To, drag.Pointed, drag.PointedVisibility);
        if (drag.Nearby != None) Put(Near, drag.Nearby);
        const DragMarks marks = MarksOfDrag(Board, From, To, Near, Use);
        EXPECT_EQ(marks.Merge, drag.Merge);
        EXPECT_EQ(marks.Sink, drag.Sink);
        EXPECT_EQ(marks.Tool, drag.Tool);
    }

    // A tool that lacks only room is marked where it points, and the drop says why.
    Board = MergeBoard(MergeBoardId::Garage, 7, 9, Start);
    Put(From, Scissors);
    // Leaves no free cell for what the tool would produce. Bottle_04 then takes the place of the
    // Vase_01 in To, so the board stays full.
    FillWith(Vase_01);
    Put(To, Bottle_04);
    EXPECT_EQ(MarksOfDrag(Board, From, To, Near, Use).Tool, Cell(To));
}

TEST_F(DropResolutionTest, OffTheBoardOrOnItsOwnCellADropDoesNothing) {
    Put(From, Bottle_03);
    // The partner is on the board for all three calls, but only the last one passes its cell. The
    // first two therefore cannot find it.
    Put(Near, Bottle_03);
    EXPECT_EQ(Resolve(Coordinate::Invalid, Coordinate::Invalid).Result, MergeResult::InvalidPosition);
    // The dragged item would match its own type, so the starting cell must not count as a merge
    // partner for itself.
    EXPECT_EQ(Resolve(From, From).Result, MergeResult::Nothing);
    // A drop on its own cell may still reach a partner beside it.
    EXPECT_EQ(Resolve(From, Near).Target, Near);
}

// The drag actions check these, and the server replays whatever a client sent: a swap with a sink that a view would
// have fed stays a valid swap.
TEST_F(DropResolutionTest, WhatThePointedCellAllowsDoesNotDependOnTheChoice) {
    Put(From, Vase_01);
    Put(To, Cow_01);
    Put(Near, Vase_01);
    // Resolve picks the sink, but Pointed lists what To permits on its own. A swap is therefore
    // allowed beside SinkEats, although it was not chosen.
    const DropOptions pointed = Resolve().Pointed;
    EXPECT_TRUE(pointed.Allows(MergeResult::SinkEats));
    EXPECT_TRUE(pointed.Allows(MergeResult::Swap));
    for (const MergeResult kind : {MergeResult::Move, MergeResult::MergeHappens, MergeResult::Consumed,
                                   MergeResult::Nothing, MergeResult::InvalidPosition}) {
        EXPECT_FALSE(pointed.Allows(kind)) << ToString(kind);
    }

    // Replaces the vase with a tool that keeps to the pointed cell, so the item still in Near has
    // no influence.
    Put(From, Scissors);
    Put(To, Bottle_04, PartiallyVisible);
    const DropResolution backToItsCell = Resolve();
    EXPECT_EQ(backToItsCell.Result, MergeResult::InvalidPosition);
    // The resolution sends the tool back, yet a Move to this cell remains valid when it is checked
    // by itself.
    EXPECT_TRUE(backToItsCell.Pointed.Allows(MergeResult::Move));
}

TEST_F(DropResolutionTest, TellsWhyAToolDidNothing) {
    Put(From, ReachingScissors);
    Put(To, Bottle_04, PartiallyVisible);
    // Refusals holds pointers to shared result objects, so the comparison is by address. The near
    // cell is empty and adds no reason, which leaves one entry even though this tool reaches
    // there.
    EXPECT_EQ(Resolve().Refusals,
              (std::vector<const IConsumptionCheckResult*>{&WrongVisibilityResult::ExpectingVisible}));

    // Reasons of no interest to the player go unsaid.
    Put(To, Bottle_03);
    EXPECT_EQ(Resolve().Refusals, std::vector<const IConsumptionCheckResult*>{});

    // Both cells are tried, so a full board is told twice.
    Put(Near, Bottle_05);
    FillWith(Vase_01);
    // Placed after the filling, so that the pointed bottle is one the tool could use if there were
    // room. Bottle_05 in Near is another.
    Put(To, Bottle_04);
    const DropResolution full = Resolve();
    // With no room for the tool, the drop falls back to a swap. The result alone does not show the
    // reason, so callers have to ask ToolLacksOnlyRoom or read the refusals.
    EXPECT_EQ(full.Result, MergeResult::Swap);
    EXPECT_TRUE(full.ToolLacksOnlyRoom());
    EXPECT_EQ(full.Refusals, (std::vector<const IConsumptionCheckResult*>{&BoardIsFullResult, &BoardIsFullResult}));
}

} // namespace
} // namespace GameLogic
