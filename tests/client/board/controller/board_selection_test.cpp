/*
 * Follows the selected cell and the item bar that acts on it. Taps and drags set the selection,
 * model changes replace or remove the item under it, and the bar's buttons then sell, open or
 * unlock whatever is selected. The checks read the selection from the controller and the result
 * from the model.
 */
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/player/progress/progress_state.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using enum ItemType;

class BoardSelectionTest : public BoardTest {
protected:
    static auto AtLevel(int32_t level) {
        return [level](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(level); };
    }
};

TEST_F(BoardSelectionTest, TheSelectionFollowsItsItemAndLeavesWithIt) {
    StartOnBoard({{{0, 0}, Wood_01}});
    Tap({0, 0});
    Remove({0, 0});
    Execute(AddItemToBoardDebug(MergeBoardId::Garage, {0, 0}, Tools_01, ItemVisibility::Visible, false));
    Step();
    // The selection belongs to the cell, so it now reports the new item without another tap.
    EXPECT_EQ(Controller().GetSelectedItemType(), Tools_01);
    EXPECT_EQ(LocalPosition(Find("SelectionFrame")), Controller().GetUISlotPosition({0, 0}));

    Remove({0, 0});
    Step();
    EXPECT_EQ(Controller().SelectedCoordinate(), Coordinate::Invalid);
    // The frame is hidden by moving it away, so its position is what tells.
    EXPECT_EQ(LocalPosition(Find("SelectionFrame")), VisualBoardConstants::HideLocation);
}

// The bar shows the item in the hand, so its buttons must not go on to act on the one selected before.
TEST_F(BoardSelectionTest, TheBarActsOnTheItemLastHeld) {
    // Both items are of one type, so only the cells can show which of them was sold.
    StartOnBoard({{{0, 0}, Tools_03}, {{3, 3}, Tools_03}}, AtLevel(2));
    Tap({0, 0});
    // A small drag that ends in its own cell moves nothing, yet it selects the item.
    Drag(PointOf({3, 3}), PointOf({3, 3}, {0.3f, 0}));
    EXPECT_EQ(Controller().SelectedCoordinate(), (Coordinate{3, 3}));

    Controller().SellSelectedItem();
    Step();
    EXPECT_EQ(TypeAt({3, 3}), None);
    EXPECT_EQ(TypeAt({0, 0}), Tools_03);
}

TEST_F(BoardSelectionTest, TheBarOpensBubblesUnlocksItemsAndAsksBeforeAPreciousSale) {
    StartOnBoard({{{0, 0}, Wood_03, ItemVisibility::Visible, true},
                  {{1, 0}, Tools_01, ItemVisibility::PartiallyVisible},
                  {{2, 0}, Wood_01, ItemVisibility::HiddenWithPartiallyVisibleInside},
                  {{3, 3}, Toolbox_04}},
                 AtLevel(2));
    // One button does three jobs, depending on the selected item. Toolbox_04 comes last because
    // its click leaves a question open, which Confirm answers after the loop.
    for (const Coordinate cell : {Coordinate{0, 0}, {1, 0}, {3, 3}}) {
        Tap(cell);
        Advance(0.5);
        Click("PriceButton");
        Advance(1);
    }
    EXPECT_EQ(Board().CountAllItemsInBubbles(), 0);
    // The three are the item from the bubble, the unlocked one and Toolbox_04, whose sale is not
    // confirmed yet. The item at {2, 0} is still hidden.
    EXPECT_EQ(Board().CountAllVisibleItems(), 3);

    Click("Confirm");
    Advance(1);
    EXPECT_EQ(TypeAt({3, 3}), None);
    EXPECT_TRUE(SettlesOnModel());
}

} // namespace
} // namespace Client
