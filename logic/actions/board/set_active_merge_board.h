// Tells the model which board the player is looking at, and so which one ticks.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/board/merge_board_id.h"

namespace GameLogic {

/// Takes any id, also that of a board which the player does not have.
struct SetActiveMergeBoard final : PlayerAction {
    GameLogic::MergeBoardId MergeBoardId;

    SetActiveMergeBoard() = default;
    explicit SetActiveMergeBoard(GameLogic::MergeBoardId boardId) : MergeBoardId(boardId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(SetActiveMergeBoard);

} // namespace GameLogic
