/*
 * Checks how items travel between the garage board, its inventory and the pocket. Each test sets
 * up the board or the wallet, runs an action through the fixture's helpers and then looks at both
 * ends of the move. The refusals depend on what earlier steps have filled or emptied, so the order
 * of the steps within a test matters.
 */
#include "logic/actions/board/storage_actions.h"
#include "logic/analytics/player_log_events.h"
#include "logic/board/behaviours/activation.h"
#include "logic/player/inventory/board_inventory.h"
#include "tests/logic/actions/board/board_action_test.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using StorageActions = BoardActionTest;
using PutAway = TryMasterFunctionsMoveItemFromBoardToInventory;
using TakeOut = TryMasterFunctionsMoveItemFromInventoryToBoard;

TEST_F(StorageActions, TimersStandStillInTheInventory) {
    Place(Here, Producer);
    EXPECT_TRUE(Succeeds(PutAway(Garage, Here)));
    EXPECT_EQ(TypeAt(Here), None);

    WaitInGarage(Minutes(60));
    // Gives the player a sale that could be undone, so that the last check can show that taking an
    // item out ends that possibility.
    Progress().SetUndoSellItem(Garage, MakeShared<MergeItem>(Make(Wood_01)), There);
    EXPECT_TRUE(Succeeds(TakeOut(Garage, Producer)));

    // TakeOut names no cell, and on the empty board the item lands at Coordinate::Zero. The step
    // is due at minute 64: the 60 minutes in the inventory plus 4 that were still to run.
    EXPECT_EQ(Board()[Coordinate::Zero]->Activation().GetNextEstimatedActivationStorageFillStep(), Start + Minutes(64));
    EXPECT_EQ(Player().GarageBoardInventory->ItemCount(), 0);
    EXPECT_FALSE(Progress().CanUndoSell());
}

TEST_F(StorageActions, AnItemStaysWhereItIsWithoutRoomOnTheOtherSide) {
    Player().GarageBoardInventory->Size = 1;
    Place(Here, Wood_02);
    EXPECT_TRUE(Succeeds(PutAway(Garage, Here)));
    // The board still has room here, so the refusal comes from the type, which the inventory does
    // not hold.
    EXPECT_TRUE(RefusesOnCommit(TakeOut(Garage, Wood_03), ActionResult::CannotMoveItemFromInventoryToBoard));

    // This also fills Here, which PutAway had emptied. Now the board is full and the single
    // inventory slot holds Wood_02, so neither direction has room.
    FillEmptyCells(Wood_01);
    EXPECT_TRUE(RefusesOnCommit(PutAway(Garage, Here), ActionResult::CannotMoveItemFromBoardToInventory));
    EXPECT_TRUE(RefusesOnCommit(TakeOut(Garage, Wood_02), ActionResult::CannotMoveItemFromInventoryToBoard));
}

TEST_F(StorageActions, OnlyTheGarageHasAnInventory) {
    const MergeBoardId event = MergeBoardId::LegacyEventOrrith;
    // The event board gets past the check of the board id and fails at the inventory, while
    // Nowhere already fails at the board id.
    EXPECT_TRUE(Refuses(PutAway(event, Here), ActionResult::InvalidMergeBoardInventoryId));
    EXPECT_TRUE(Refuses(TakeOut(event, Wood_01), ActionResult::InvalidMergeBoardInventoryId));
    EXPECT_TRUE(Refuses(TakeOut(Nowhere, Wood_01), ActionResult::InvalidMergeBoardId));
}

TEST_F(StorageActions, ThePocketsFirstItemGoesToAnEmptyCell) {
    EXPECT_TRUE(Refuses(TryToMovePocketItemToBoard(Nowhere, Here), ActionResult::InvalidMergeBoardId));
    // With an empty pocket even a cell outside the board gives UnknownError, so the pocket is
    // looked at before the cell.
    EXPECT_TRUE(RefusesOnCommit(TryToMovePocketItemToBoard(Garage, OffBoard), VantActionResult::UnknownError));
    Wallet().AddItemToPocket(Wood_02, Garage);
    Wallet().AddItemToPocket(Wood_03, Garage);

    EXPECT_TRUE(Succeeds(TryToMovePocketItemToBoard(Garage, Here, Acts)));
    EXPECT_THAT(*Acts, ElementsAre(MergeBoardAct(Step::ManualSpawned, Here, Start, /*outsideOfBoard=*/true)));
    EXPECT_EQ(TypeAt(Here), Wood_02);
    EXPECT_THAT(Pocket(), ElementsAre(Wood_03));
    EXPECT_TRUE(Progress().HasItemBeenDiscovered(Wood_02));
    EXPECT_EQ(Reported<PlayerMovedItemFromPocketToBoard>().Item, Wood_02);

    // Wood_03 still waits in the pocket, so the cell is to blame. An occupied cell and one outside
    // the board get the same answer.
    EXPECT_TRUE(RefusesOnCommit(TryToMovePocketItemToBoard(Garage, Here), ActionResult::InvalidCoordinate));
    EXPECT_TRUE(RefusesOnCommit(TryToMovePocketItemToBoard(Garage, OffBoard), ActionResult::InvalidCoordinate));
}

TEST_F(StorageActions, AnItemThatTheConfigLacksStaysInThePocket) {
    Wallet().AddItemToPocket(Lamp_01, Garage);
    EXPECT_TRUE(SucceedsIdly(TryToMovePocketItemToBoard(Garage, Here, Acts)));
    EXPECT_THAT(*Acts, IsEmpty());
}

} // namespace
} // namespace GameLogic
