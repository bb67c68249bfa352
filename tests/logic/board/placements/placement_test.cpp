/*
 * Checks the order in which each placement strategy offers empty cells around a centre. The
 * expected lists fix the order as well as the set, because items are put into the first cells
 * offered. Cells are produced lazily, so the board's state during the walk is what counts.
 */
#include "logic/board/placements/placement.h"

#include "sdk/core/collections/sequences.h"
#include "tests/logic/board/board_test.h"

namespace GameLogic {
namespace {

class PlacementTest : public MergeBoardTest {
protected:
    // Asks for more cells than a board can have, which drains the sequence.
    Cells All(const IPlacement& placement, Coordinate centre) {
        return placement.ProducePlacements(centre, Board).Take(INT32_MAX);
    }
};

TEST_F(PlacementTest, TheNeighbourhoodsGoClockwiseFromTheTop) {
    const Cells ring{{3, 3}, {4, 3}, {4, 4}, {4, 5}, {3, 5}, {2, 5}, {2, 4}, {2, 3}};
    Cells larger = ring;
    // The outer ring starts at its upper left and leaves out its four corners, such as 5,2.
    larger.insert(larger.end(),
                  {{2, 2}, {3, 2}, {4, 2}, {5, 3}, {5, 4}, {5, 5}, {4, 6}, {3, 6}, {2, 6}, {1, 5}, {1, 4}, {1, 3}});

    EXPECT_EQ(All(CrossShapePlacement(), {3, 4}), (Cells{{3, 3}, {4, 4}, {3, 5}, {2, 4}}));
    EXPECT_EQ(All(Clockwise3x3Placement(), {3, 4}), ring);
    EXPECT_EQ(All(ClockwiseLarger3x3Placement(), {3, 4}), larger);
    // Cells off the board are skipped without ending the walk.
    EXPECT_EQ(All(CrossShapePlacement(), {6, 0}), (Cells{{6, 1}, {5, 0}}));
}

TEST_F(PlacementTest, TheSpiralWalksRingAfterRing) {
    // The first 8 cells are the inner ring and the next 16 the full second ring, corners included;
    // the last two begin the third.
    EXPECT_EQ(SpiralPlacement().ProducePlacements({3, 4}, Board).Take(26),
              (Cells{{3, 3}, {4, 3}, {4, 4}, {4, 5}, {3, 5}, {2, 5}, {2, 4}, {2, 3}, {2, 2},
                     {3, 2}, {4, 2}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {4, 6}, {3, 6},
                     {2, 6}, {1, 6}, {1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}, {2, 1}}));
    EXPECT_EQ(SpiralPlacement().ProducePlacements({0, 0}, Board).Take(3), (Cells{{1, 0}, {1, 1}, {0, 1}}));
}

TEST_F(PlacementTest, TheSpiralReachesEveryOtherCellFromAnywhere) {
    for (const Coordinate centre : Board.GetAllEmptySlots()) {
        Cells others = Board.GetAllEmptySlots();
        // The spiral never offers its own centre.
        std::erase(others, centre);
        Cells reached = All(SpiralPlacement(), centre);
        std::ranges::sort(reached);
        EXPECT_EQ(reached, others);
    }
}

TEST_F(PlacementTest, AnyEmptyGoesByColumnsAndIncludesTheCentre) {
    Resize(2, 2);
    EXPECT_EQ(All(AnyEmptyPlacement(), {1, 0}), (Cells{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));

    FillWith(BronzeCoin_03);
    EXPECT_FALSE(AnyEmptyPlacement().HasSpace({0, 0}, Board));
}

TEST_F(PlacementTest, ACellIsTestedWhenTheWalkReachesIt) {
    const CrossShapePlacement cross;
    Put({3, 5}, BronzeCoin_03);
    PlacementSequence cells = cross.ProducePlacements({3, 4}, Board);
    EXPECT_EQ(cells.Take(1), (Cells{{3, 3}}));

    Put({4, 4}, BronzeCoin_03);
    Board.RemoveItem({3, 5}, Start);
    // 3,5 was taken at the start but is free when the walk gets there, so it is offered. 4,4 was
    // filled in the meantime and is passed over.
    EXPECT_EQ(ToVector(cells), (Cells{{3, 5}, {2, 4}}));
}

} // namespace
} // namespace GameLogic
