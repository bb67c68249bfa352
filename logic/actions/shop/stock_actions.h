// Renewing what the shop has on sale, and noting that the player has seen it.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/board/merge_board_id.h"

namespace GameLogic {

/// Due every six hours of the player's clock, at the end of the shop's refresh period, and with a new logic version.
struct TryRollShopItems final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryRollShopItems);

/// Buys a new stock now. The next regular roll still comes on time.
struct ForceResetRotatingOffer final : PlayerAction {
    GameLogic::MergeBoardId MergeBoardId;

    ForceResetRotatingOffer() = default;
    explicit ForceResetRotatingOffer(GameLogic::MergeBoardId mergeBoardId) : MergeBoardId(mergeBoardId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ForceResetRotatingOffer);

struct SetShopOfferLastOpened final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(SetShopOfferLastOpened);

} // namespace GameLogic
