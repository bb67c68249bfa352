// Claiming the codex's rewards, each once: for a discovered item, and for a whole chain.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/board/chains/merge_chain_id.h"
#include "logic/board/merge_board_id.h"

namespace GameLogic {

struct ClaimItemDiscoveryReward final : PlayerAction {
    GameLogic::ItemType ItemType{};
    /// The board from which the codex was opened; only for analytics.
    GameLogic::MergeBoardId MergeBoardId;

    ClaimItemDiscoveryReward() = default;
    ClaimItemDiscoveryReward(GameLogic::ItemType itemType, GameLogic::MergeBoardId boardId)
        : ItemType(itemType), MergeBoardId(boardId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ClaimItemDiscoveryReward);

/// A chain is complete when the first item of each level of its primary chain has been discovered.
struct ClaimItemDiscoveryCompletionReward final : PlayerAction {
    GameLogic::MergeChainId MergeChainId;
    GameLogic::MergeBoardId MergeBoardId;

    ClaimItemDiscoveryCompletionReward() = default;
    ClaimItemDiscoveryCompletionReward(GameLogic::MergeChainId chainId, GameLogic::MergeBoardId boardId)
        : MergeChainId(chainId), MergeBoardId(boardId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ClaimItemDiscoveryCompletionReward);

} // namespace GameLogic
