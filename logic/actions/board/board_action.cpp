/*
 * Finds the board that an action names and hands it to that action's `ExecuteOn`, and offers such
 * actions a shared check of the item in a cell.
 */
#include "logic/actions/board/board_action.h"

#include "logic/board/merge_board.h"
#include "logic/player/player_model.h"

namespace GameLogic {

VantActionResult BoardAction::Execute(PlayerModel& player, bool commit) const {
    const Ptr<MergeBoard> board = player.TryGetMergeBoard(MergeBoardId);
    if (!board) return ActionResult::InvalidMergeBoardId;
    return ExecuteOn(*board, player, commit);
}

VantActionResult CheckItemAt(const MergeBoard& board, Coordinate cell, FunctionRef<bool(const MergeItem&)> wanted) {
    // The range check must precede `board[cell]`, and the null check `wanted`, which takes a
    // reference.
    if (!board.IsValidCoordinate(cell)) return ActionResult::InvalidCoordinate;

    const Shared<MergeItem> item = board[cell];
    if (!item) return ActionResult::CoordinateDoesNotContainItem;
    return wanted(*item) ? ActionResult::Success : ActionResult::CoordinateDoesNotContainWantedItem;
}

} // namespace GameLogic
