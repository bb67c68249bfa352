/*
 * Checks which cells a boost area reaches, and how an item that has yet to transform into a
 * booster reports that booster's lifetime.
 */
#include "logic/board/behaviours/booster.h"
#include "logic/board/behaviours/collectable.h"
#include "logic/board/behaviours/decay.h"
#include "logic/board/coordinate.h"
#include "tests/logic/board/items/item_test.h"

namespace GameLogic {
namespace {

using BoosterTest = ItemTest;

// The filter rejects negative columns, so an item in column 0 loses its left neighbours: (-1, 5)
// is missing from the four direct ones. The order matters to the comparison and starts with the
// cell above.
TEST_F(BoosterTest, ReachesTheAcceptedCellsOfItsAreaClockwise) {
    const auto cellsOf = [](BoostAreaStyle style) {
        return BoostFormulas::AreaOf(style).GetAllBoostedCoordinates({0, 5},
                                                                     [](Coordinate cell) { return cell.X >= 0; });
    };
    using Cells = std::vector<Coordinate>;
    EXPECT_EQ(cellsOf(BoostAreaStyle::NoBoost), Cells());
    EXPECT_EQ(cellsOf(BoostAreaStyle::NearHorizontalAndVertical), (Cells{{0, 4}, {1, 5}, {0, 6}}));
    EXPECT_EQ(cellsOf(BoostAreaStyle::Near3x3), (Cells{{0, 4}, {1, 4}, {1, 5}, {1, 6}, {0, 6}}));
    EXPECT_EQ(cellsOf(BoostAreaStyle::Near3x3Bigger).size(), 12u);
}

TEST_F(BoosterTest, ADormantBoosterShowsTheLifetimeOfTheActiveOne) {
    Define(BoosterActivated_01,
           {.Decay = From(DecayFeaturesSource{.DoesDecay = true, .Lifetime = Minutes(5)}),
            .Booster = From(BoosterFeaturesSource{None, BoostAreaStyle::Near3x3, {Toolbox_01}, F32::Half})});
    // Booster_01 gets no decay of its own here, so the 5 minutes it reports come from the item it
    // transforms into.
    Define(Booster_01, {.Collectable = From(CollectableFeaturesSource{None, "Transform", {"BoosterActivated_01"}})});

    const MergeItem dormant = Make(Booster_01);
    EXPECT_FALSE(dormant.Booster().IsBooster());
    EXPECT_EQ(dormant.Booster().GetRemainingDuration(), Minutes(5));
    EXPECT_EQ(Make(BronzeCoin_03).Booster().GetRemainingDuration(), nullptr);

    // The transformed item starts its life at Start, so 2 of its 5 minutes are used up below and 3
    // remain.
    MergeItem active(*dormant.Booster().TryGetTransformsIntoBooster(), dormant, Start);
    active.ApplyTimeBoostToTimes(Start + Minutes(2));
    EXPECT_TRUE(active.Booster().IsBooster());
    EXPECT_EQ(active.Booster().GetRemainingDuration(), Minutes(3));
    EXPECT_TRUE(active.Booster().BoosterBoostsItem(Toolbox_01));
    EXPECT_FALSE(active.Booster().BoosterBoostsItem(Toolbox_02));
    // Inside a bubble even the active type does not count as a booster.
    EXPECT_FALSE(Make(BoosterActivated_01, Visible, true).Booster().IsBooster());
}

} // namespace
} // namespace GameLogic
