/*
 * Drags items over the board with a simulated pointer and checks where a drop ends, what is
 * selected afterwards and what the player is told. DragItem goes from cell to cell in one go,
 * while Carry, MoveTo and LetGo split the drag so that a test can look at the indicators or change
 * the board in between. After a drop the tests read the model with TypeAt and Board and let the
 * scene settle on it. The last ones put a confirmation between the drop and its effect.
 */
#include "client/board/items/board_item_handler.h"
#include "client/ui/popups/alert_message.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/label.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/board/behaviours/consumption_check.h"
#include "logic/board/behaviours/sink.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/progress/progress_state.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using enum ItemType;

class BoardDropsTest : public BoardTest {
protected:
    static void ReachLevelTwo(PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(2); }

    /// No item of the sample game asks for a confirmation.
    static void AskBefore(const char* result, Coordinate cell) {
        // Writes into the definition that the item on this cell refers to, not into a copy, so
        // other items sharing the definition ask too. The cell must hold an item.
        const_cast<ItemDefinition&>(Board()[cell]->Definition()).ConfirmableMergeResults->push_back(result);
    }
};

TEST_F(BoardDropsTest, ADropMovesSwapsMergesOrGoesBack) {
    StartOnBoard({{{0, 0}, Wood_01},
                  {{3, 3}, Tools_01},
                  {{6, 8}, Wood_01, ItemVisibility::PartiallyVisible},
                  {{5, 8}, Flower_01, ItemVisibility::HiddenWithVisibleInside}});

    DragItem({0, 0}, {1, 2});
    EXPECT_EQ(TypeAt({1, 2}), Wood_01);
    DragItem({3, 3}, {1, 2});
    EXPECT_EQ(TypeAt({1, 2}), Tools_01);
    EXPECT_EQ(Controller().SelectedCoordinate(), (Coordinate{1, 2}));
    EXPECT_TRUE(SettlesOnModel());

    Drag(PointOf({1, 2}), {540, 200});
    DragItem({6, 8}, {4, 4});
    EXPECT_EQ(TypeAt({1, 2}), Tools_01);
    EXPECT_EQ(TypeAt({4, 4}), None);
    EXPECT_TRUE(SettlesOnModel());

    // The swap has moved this Wood_01, so it is looked up instead of named by its cell. Merging it
    // on (6, 8) also opens the hidden neighbour on (5, 8).
    DragItem(Board().FindFirstItemOfCertainType(Wood_01), {6, 8});
    EXPECT_EQ(Controller().GetSelectedItemType(), Wood_02);
    EXPECT_TRUE(Board()[(Coordinate{5, 8})]->IsItemVisible());
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardDropsTest, ADropNearACornerReachesTheNearerPartner) {
    StartOnBoard({{{0, 0}, Wood_01}, {{3, 4}, Tools_01}, {{3, 5}, Wood_01}, {{4, 4}, Wood_01}});

    Carry({0, 0}, PointOf({3, 4}));
    EXPECT_EQ(Marked("MergeIndicator"), Coordinate::Invalid);
    // The pointer is still inside (3, 4), but 0.2 of a cell towards column 4 and 0.45 towards row
    // 5. Measured in cells, (3, 5) is about 0.59 away and (4, 4) about 0.92, so the former gets
    // the mark.
    MoveTo(PointOf({3, 4}, {0.2f, -0.45f}));
    Step();
    EXPECT_EQ(Marked("MergeIndicator"), (Coordinate{3, 5}));

    LetGo();
    EXPECT_EQ(TypeAt({3, 5}), Wood_02);
    EXPECT_EQ(Marked("MergeIndicator"), Coordinate::Invalid);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardDropsTest, ASinkOnTheNearCellBeatsAMergeOnThePointedOne) {
    StartOnBoard({{{0, 0}, Wood_02}, {{0, 1}, Wood_03}, {{3, 3}, Wood_02}, {{4, 3}, WoodChipper_01}});

    // The pointer rests on an equal Wood_02, 0.4 of a cell towards the wood chipper. A merge would
    // leave Wood_03 on (3, 3); that cell keeps its Wood_02 and the sink's progress reads 3
    // instead.
    Drag(PointOf({0, 0}), PointOf({3, 3}, {0.4f, 0}));
    EXPECT_EQ(TypeAt({3, 3}), Wood_02);
    EXPECT_EQ(Board()[(Coordinate{4, 3})]->Sink().GetSinkState()->GetProgress().first, 3);

    // This second item fills the sink, which turns the chipper into its next level.
    Carry({0, 1}, PointOf({4, 3}));
    EXPECT_EQ(Marked("SinkIndicator"), (Coordinate{4, 3}));
    LetGo();
    EXPECT_EQ(Controller().GetSelectedItemType(), WoodChipper_02);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardDropsTest, ToolsWorkReturnAndExplainTheirRefusals) {
    StartOnBoard(
        {{{0, 0}, LevelDownBoosterScissors_01}, {{0, 8}, LevelUpBooster_01}, {{3, 3}, Tools_03}, {{6, 6}, Tools_05}});

    // A tool keeps to its own cell a little beyond the border.
    Drag(PointOf({0, 0}), PointOf({0, 0}, {0.6f, 0}));
    EXPECT_EQ(TypeAt({0, 0}), LevelDownBoosterScissors_01);
    EXPECT_TRUE(SettlesOnModel());

    Carry({0, 0}, PointOf({3, 3}));
    EXPECT_EQ(Marked("ConsumeIndicator"), (Coordinate{3, 3}));
    LetGo();
    EXPECT_EQ(Board().CountItemsOfType(Tools_02), 2);
    EXPECT_EQ(Controller().SelectedCoordinate(), (Coordinate{0, 0}));
    EXPECT_TRUE(SettlesOnModel());

    DragItem({0, 8}, {6, 6});
    EXPECT_EQ(GetComponentInChildren<Label>(FindInScene<GenericMessage>())->Text().toStdString(),
              LocMan::GetErrorMessage(ItemIsMaxLevelResult.ErrorLocKey));
    EXPECT_TRUE(SettlesOnModel());

    DragItem({6, 6}, {3, 3});
    EXPECT_EQ(TypeAt({3, 3}), Tools_03);
    EXPECT_EQ(TypeAt({6, 6}), None);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardDropsTest, AToolDroppedOnACobwebThatItCannotTouchGoesBackAndSaysWhy) {
    StartOnBoard({{{0, 0}, LevelDownBoosterScissors_01},
                  {{4, 4}, Tools_03, ItemVisibility::PartiallyVisible},
                  {{6, 8}, Wood_01}});
    DragItem({0, 0}, {4, 4});
    EXPECT_EQ(TypeAt({0, 0}), LevelDownBoosterScissors_01) << "not to the free cell nearest the cobweb";
    EXPECT_EQ(TypeAt({4, 4}), Tools_03);
    EXPECT_EQ(GetComponentInChildren<Label>(FindInScene<GenericMessage>())->Text().toStdString(),
              LocMan::GetErrorMessage(WrongVisibilityResult::ExpectingVisible.ErrorLocKey));
    EXPECT_EQ(Controller().SelectedCoordinate(), (Coordinate{0, 0}));
    EXPECT_TRUE(SettlesOnModel());

    // Any other item still goes where the rules put it.
    DragItem({6, 8}, {4, 4});
    // The target that sent the tool home does not send the wood home: it has left (6, 8) and, as
    // there is still exactly one, lies on some other cell.
    EXPECT_EQ(TypeAt({6, 8}), None);
    EXPECT_EQ(Board().CountItemsOfType(Wood_01), 1);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardDropsTest, TwoAlikeItemsAtTheTopOfTheirChainSwapAsTheRulesSayAndTheDropSaysWhyTheyDidNotMerge) {
    StartOnBoard({{{0, 0}, Wood_01}, {{3, 3}, Tools_01}, {{1, 5}, EnergyChest_01}, {{5, 2}, EnergyChest_01}});

    DragItem({0, 0}, {3, 3});
    EXPECT_EQ(TypeAt({3, 3}), Wood_01);
    EXPECT_EQ(FindInScene<GenericMessage>(), nullptr) << "two items of different kinds only swap";
    EXPECT_TRUE(SettlesOnModel());

    DragItem({1, 5}, {5, 2});
    EXPECT_EQ(TypeAt({5, 2}), EnergyChest_01);
    EXPECT_EQ(Board().CountItemsOfType(EnergyChest_01), 2);
    EXPECT_EQ(TypeAt({1, 5}), None) << "the chest that stood there went to the free cell nearest it";
    // The first drop left no message in the scene, so this one must come from the two chests.
    auto* message = FindInScene<GenericMessage>();
    ASSERT_NE(message, nullptr) << "the player is told why nothing merged";
    EXPECT_EQ(GetComponentInChildren<Label>(message)->Text().toStdString(),
              LocMan::GetErrorMessage(ItemIsMaxLevelResult.ErrorLocKey));
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardDropsTest, TheInventoryButtonTakesAnItemOnlyIfItIsStillThere) {
    StartOnBoard({{{0, 0}, Wood_01}, {{1, 0}, Tools_01}, {{3, 3}, Wood_01}}, ReachLevelTwo);
    Advance(0.5);
    const Vector2 inventory = WorldRect(Find("Inventory")).Center();

    Carry({0, 0}, PointOf({3, 3}));
    // The item leaves the board while it is in the hand. From then on it may neither mark a merge
    // partner nor enter the inventory; the count of one at the end proves that this drop stored
    // nothing.
    Remove({0, 0});
    MoveTo(PointOf({3, 3}, {0.4f, 0}));
    EXPECT_EQ(Marked("MergeIndicator"), Coordinate::Invalid);
    MoveTo(inventory);
    LetGo();
    EXPECT_TRUE(SettlesOnModel());

    Drag(PointOf({1, 0}), inventory);
    EXPECT_EQ(TypeAt({1, 0}), None);
    EXPECT_EQ(Player().GarageBoardInventory->ItemCount(), 1);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardDropsTest, AConfirmationHoldsTheDropUntilItIsAnswered) {
    StartOnBoard({{{0, 0}, Wood_01}, {{3, 3}, Wood_01}});
    AskBefore("MergeHappens", {0, 0});
    // A failed ASSERT inside the lambda ends the lambda and not the test. The unchanged (3, 3)
    // shows that the merge waits for the answer.
    const auto ask = [&] {
        DragItem({0, 0}, {3, 3});
        Advance(1);
        ASSERT_TRUE(MenuController::Instance()->HasMenuOpen());
        ASSERT_EQ(TypeAt({3, 3}), Wood_01);
    };

    const std::function<void()> waysToRefuse[] = {[&] { Click("Cancel"); }, [&] { PressBackKey(); },
                                                  [] { MenuController::Instance()->ForceCloseAllPopups(); }};
    // Each refusal has to restore the starting position, since the next round drags the same item
    // from the same cell.
    for (const auto& refuse : waysToRefuse) {
        ask();
        refuse();
        Advance(1);
        EXPECT_EQ(TypeAt({0, 0}), Wood_01);
        EXPECT_TRUE(ShowsModel());
    }

    ask();
    // Losing and regaining the focus must neither discard the question nor answer it.
    SetFocused(false);
    SetFocused(true);
    Click("Confirm");
    EXPECT_TRUE(SettlesOnModel());
    EXPECT_EQ(TypeAt({3, 3}), Wood_02);
}

// A popup that closes after its answer may still report the other one.
TEST_F(BoardDropsTest, OnlyTheFirstAnswerCounts) {
    StartOnBoard({{{0, 0}, Wood_01}, {{3, 3}, Wood_01}});
    AskBefore("MergeHappens", {0, 0});
    DragItem({0, 0}, {3, 3});
    Advance(1);
    ASSERT_TRUE(MenuController::Instance()->HasMenuOpen());

    // The answers go straight to the controller while the popup is still open. The merge accepted
    // first has to stand, so (3, 3) holds Wood_02 whatever is reported after it.
    Controller().OnMergeConfimationAccepted();
    Controller().OnMergeConfirmationCancelled();
    MenuController::Instance()->ForceCloseAllPopups();
    EXPECT_TRUE(SettlesOnModel());
    EXPECT_EQ(TypeAt({3, 3}), Wood_02);
}

TEST_F(BoardDropsTest, AConfirmedMoveThatFailsIsAnInvalidDrop) {
    StartOnBoard({{{0, 0}, Wood_01}});
    AskBefore("Move", {0, 0});
    DragItem({0, 0}, {3, 3});
    Advance(1);
    // The target was free when the question was asked and is filled before the answer. The
    // confirmed move can no longer be done, so the item returns to its cell and is selected there.
    Execute(AddItemToBoardDebug(MergeBoardId::Garage, {3, 3}, Tools_01, ItemVisibility::Visible, false));
    Click("Confirm");

    EXPECT_TRUE(SettlesOnModel());
    EXPECT_EQ(TypeAt({0, 0}), Wood_01);
    EXPECT_EQ(Controller().SelectedCoordinate(), (Coordinate{0, 0}));
}

} // namespace
} // namespace Client
