#include "logic/actions/board/board_action.h"

#include "logic/player/player_model.h"

namespace GameLogic {

VantActionResult BoardAction::Execute(PlayerModel& player, bool commit) const {
    const Ptr<MergeBoard> board = player.TryGetMergeBoard(MergeBoardId);
    if (!board) return ActionResult::InvalidMergeBoardId;
    return ExecuteOn(*board, player, commit);
}

} // namespace GameLogic
