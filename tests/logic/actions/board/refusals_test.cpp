// The checks that the board actions have in common.
#include "logic/actions/board/drag_actions.h"
#include "logic/actions/board/item_actions.h"
#include "logic/actions/board/storage_actions.h"
#include "logic/actions/board/tap_actions.h"
#include "tests/logic/actions/board/board_action_test.h"

namespace GameLogic {
namespace {

using namespace ActionResult;

/// Makes the action for a board and a cell.
using ActionMaker = Owned<PlayerAction> (*)(MergeBoardId, Coordinate);

// The public members of TAction decide how the cell is passed: as two numbers if there is an X,
// twice if there is a FromPosition, and otherwise once as a Coordinate. Constructors of three
// shapes thus fit the one ActionMaker signature and can share a table. An action that has both
// members would take the first branch.
template <class TAction>
Owned<PlayerAction> OnCell(MergeBoardId board, Coordinate cell) {
    if constexpr (requires(TAction action) { action.X; }) {
        return MakeOwned<TAction>(board, cell.X, cell.Y);
    } else if constexpr (requires(TAction action) { action.FromPosition; }) {
        // Start and target are the same cell, so a bad cell spoils both ends of the drag.
        return MakeOwned<TAction>(board, cell, cell);
    } else {
        return MakeOwned<TAction>(board, cell);
    }
}

using BoardRefusals = BoardActionTest;

TEST_F(BoardRefusals, EachActionRefusesAWrongBoardCellOrItem) {
    // The expected results for a cell outside the board, a vacant cell and a cell whose item does
    // not suit the action, in that order.
    struct Answers {
        VantActionResult OffBoard, Empty, WrongItem;
    };
    // For actions that give one answer whatever is wrong with the cell.
    const auto always = [](VantActionResult result) { return Answers{result, result, result}; };
    // For actions that tell a cell outside the board apart, but not a vacant cell from an
    // unsuitable item.
    const auto onBoard = [](VantActionResult result) { return Answers{InvalidCoordinate, result, result}; };
    const Answers usual{InvalidCoordinate, CoordinateDoesNotContainItem, CoordinateDoesNotContainWantedItem};

    const struct {
        ActionMaker Make;
        Answers Expected;
        // Chooses between Refuses and RefusesOnCommit for the bad cells. The bad board ids are
        // checked with Refuses whatever this says.
        bool DryRunChecks = false;
    } cases[] = {
        {OnCell<TryMergeBoardMove>, always(WouldNotBeValidMove)},
        {OnCell<TryMergeBoardSwap>, always(WouldNotBeValidSwap)},
        {OnCell<TryMergeBoardMerge>, always(WouldNotBeValidMerge)},
        {OnCell<TryMergeBoardSink>, always(WouldNotBeValidSinkIn), true},
        {OnCell<TryMergeBoardConsumeIn>, always(WouldNotBeValidConsumeIn), true},
        {OnCell<TryMergeBoardProcessActivationForCoordinate>, usual, true},
        {OnCell<TryMergeBoardProcessChestClickForCoordinate>, usual},
        {OnCell<TryToStartChestOpen>, onBoard(WouldNotBeValidChestOpen), true},
        {OnCell<TryToFastOpenChest>, onBoard(WouldNotBeValidChestFastOpen)},
        {OnCell<ProcessBubbleClick>, usual},
        {OnCell<ProcessUnlockItem>, usual},
        {OnCell<TryMasterFunctionsCollectItemFromBoard>, usual},
        {OnCell<TryMasterFunctionsSellItemFromBoard>, usual},
        {OnCell<TryMasterFunctionsSpeedUpItemOnBoard>, usual},
        {OnCell<TryMasterFunctionsMoveItemFromBoardToInventory>, always(CannotMoveItemFromBoardToInventory)},
    };

    // An unchecked `OffBoard` would find the first item. The second, in a box, suits no action.
    Place(Here, Wood_01);
    Place(There, Wood_01, HiddenWithPartiallyVisibleInside);

    for (const auto& [make, expected, dryRunChecks] : cases) {
        // Here holds a visible item, so the board id is what the action has to object to.
        EXPECT_TRUE(Refuses(*make(Nowhere, Here), InvalidMergeBoardId));
        EXPECT_TRUE(Refuses(*make(nullptr, Here), InvalidMergeBoardId));

        // The first pair names its type because the braced entries after it give the compiler
        // nothing to deduce the list's type from.
        for (const auto& [cell, result] : {std::pair(OffBoard, expected.OffBoard),
                                           {Coordinate::Invalid, expected.OffBoard},
                                           {Vacant, expected.Empty},
                                           {There, expected.WrongItem}}) {
            const Owned<PlayerAction> action = make(Garage, cell);
            EXPECT_TRUE(dryRunChecks ? Refuses(*action, result) : RefusesOnCommit(*action, result)) << cell.ToString();
        }
    }
}

} // namespace
} // namespace GameLogic
