/*
 * Stores the given board id in the player model on commit and changes nothing on a dry run; both
 * succeed, because the id is not checked.
 */
#include "logic/actions/board/set_active_merge_board.h"

#include "logic/actions/action_codes.h"
#include "logic/player/player_model.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(SetActiveMergeBoard, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::SetActiveMergeBoard),
    Member(1, MergeBoardId));

VantActionResult SetActiveMergeBoard::Execute(PlayerModel& player, bool commit) const {
    if (commit) player.ActiveMergeBoardId = MergeBoardId;
    return ActionResult::Success;
}

} // namespace GameLogic
