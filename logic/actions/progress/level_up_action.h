// Spends experience on the next player level.
#pragma once

#include "logic/actions/player_action.h"

namespace GameLogic {

/// One level at a time; surplus experience stays.
struct TryToDoPlayerLevelUp final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryToDoPlayerLevelUp);

} // namespace GameLogic
