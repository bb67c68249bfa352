/*
 * Checks two pieces of pure board logic without starting the game: turning screen points into
 * cells, and thinning a list of board acts. The grid is 7 by 9 cells, with y growing upwards on
 * the screen while rows count downwards from the top edge. Expected values therefore follow from
 * plain arithmetic on the two corners.
 */
#include "client/board/controller/board_geometry.h"

#include <gmock/gmock.h>

#include "client/board/controller/act_thinning.h"

namespace Client {
namespace {

using namespace GameLogic;

// Cells of 100 units, far from the origin.
constexpr BoardGeometry Grid{{2000, 1900}, {2700, 1000}};

TEST(BoardGeometryTest, APointOutsideMeansTheNearestEdgeCell) {
    // 150 units right of the left edge gives column 1, and 250 below the top gives row 2. The far
    // corner would divide to column 7, row 9 and is held at {6, 8}.
    EXPECT_EQ(Grid.CalculateCoordinateFromScreenPoint({2150, 1650}), (Coordinate{1, 2}));
    EXPECT_EQ(Grid.CalculateCoordinateFromScreenPoint({0, 5000}), (Coordinate{0, 0}));
    EXPECT_EQ(Grid.CalculateCoordinateFromScreenPoint({2700, 1000}), (Coordinate{6, 8}));
}

TEST(BoardGeometryTest, TheNearCellIsTheNearerOfTheFirstTwoProbes) {
    const Coordinate cell{3, 4};
    const auto nearCell = [&](float right, float up) {
        return Grid.CalculateNearCoordinateFromScreenPoint(Grid.CenterOf(cell) + Engine::Vector2(right, up), cell);
    };

    EXPECT_EQ(nearCell(10, -10), cell);
    EXPECT_EQ(nearCell(-20, 0), (Coordinate{2, 4}));
    EXPECT_EQ(nearCell(20, 40), (Coordinate{3, 3}));
    EXPECT_EQ(nearCell(40, 20), (Coordinate{4, 4}));
    // On an exact diagonal the sideways neighbour wins over the one above.
    EXPECT_EQ(nearCell(30, 30), (Coordinate{4, 4}));
}

TEST(BoardGeometryTest, TheSafeAreaReachesALittleBeyondItsCell) {
    // Cell {0, 0} ends at x 2100 and y 1800, so 14 units past both edges still count, while 16
    // past one do not.
    EXPECT_TRUE(Grid.IsInsideCoordinateSafeArea({2114, 1786}, {0, 0}));
    EXPECT_FALSE(Grid.IsInsideCoordinateSafeArea({2116, 1850}, {0, 0}));
    EXPECT_FALSE(Grid.IsInsideCoordinateSafeArea({2050, 1850}, Coordinate::Invalid));
}

TEST(ActThinningTest, ACellThatChangedTwiceKeepsOnlyItsLatestActs) {
    using enum BoardStepResult;
    const VantTime early = VantTime::Epoch;
    const VantTime late = early + VantDuration::FromSeconds(1);
    const Coordinate twice{0, 0};
    const Coordinate once{1, 0};
    const MergeBoardActs kept{{Transform, once, early}, {AutoSpawned, once, twice, late}, {Transform, twice, late}};

    MergeBoardActs acts = kept;
    // Both added acts are early and start with `twice`, which also has late acts, so they go. The
    // early Transform on `once` stays, and the order of the rest is kept.
    acts.insert(acts.begin(), {{BubbleDecay, twice, early}, {AutoSpawned, twice, once, early}});
    PreprocessUnprocessedActs(acts);
    EXPECT_EQ(acts, kept);
}

} // namespace
} // namespace Client
