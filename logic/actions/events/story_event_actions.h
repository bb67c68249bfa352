// The life of a story event, of which one runs at a time: started, switched to collecting its rewards, ended.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/board/merge_board_id.h"

namespace GameLogic {

struct StartNewEventBoard final : PlayerAction {
    GameLogic::MergeBoardId MergeBoardId;

    StartNewEventBoard() = default;
    explicit StartNewEventBoard(GameLogic::MergeBoardId mergeBoardId) : MergeBoardId(mergeBoardId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(StartNewEventBoard);

struct SetCurrentEventBoardToCollection final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(SetCurrentEventBoardToCollection);

/// Customer support's form of `SetCurrentEventBoardToCollection`.
struct ForceEndPlayerStoryEventAction final : PlayerUnsynchronizedServerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ForceEndPlayerStoryEventAction);

/// Puts the rewards of the levels that were passed into the garage's pocket.
struct EndCurrentEventBoard final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(EndCurrentEventBoard);

} // namespace GameLogic
