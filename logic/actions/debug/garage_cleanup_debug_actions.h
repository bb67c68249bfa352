// The developers' ways to fill and to reset a garage clean-up.
#pragma once

#include "logic/actions/player_action.h"

namespace GameLogic {

/// In the first active event, without taking an item.
struct FillRandomGarageCleanupBoardSlot final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(FillRandomGarageCleanupBoardSlot);

/// In the first active event, which stays on its level.
struct ClearGarageCleanupBoard final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ClearGarageCleanupBoard);

/// Takes every active event back to its first level.
struct ResetGarageCleanupLevel final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ResetGarageCleanupLevel);

} // namespace GameLogic
