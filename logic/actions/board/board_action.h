// The base of the actions whose first check is that the player has the board that they name.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/board/merge_board_id.h"
#include "sdk/core/function_ref.h"

namespace GameLogic {

/// It has no table: each action lists `MergeBoardId` among its own members.
struct BoardAction : PlayerAction {
    GameLogic::MergeBoardId MergeBoardId;

    BoardAction() = default;
    explicit BoardAction(GameLogic::MergeBoardId boardId) : MergeBoardId(boardId) {}

    VantActionResult Execute(PlayerModel& player, bool commit) const final;

private:
    virtual VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const = 0;
};

/// Runs the checks that the actions on one item share: the cell is on the board, holds an item, and that is `wanted`.
VantActionResult CheckItemAt(const MergeBoard& board, Coordinate cell, FunctionRef<bool(const MergeItem&)> wanted);

} // namespace GameLogic
