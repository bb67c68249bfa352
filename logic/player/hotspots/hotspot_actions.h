// The director actions by which a hotspot changes the player's items.
#pragma once

#include "logic/board/chains/merge_chain_id.h"
#include "logic/board/merge_board_id.h"
#include "logic/player/story/director_action.h"
#include "sdk/core/references/vant_ref.h"
#include "sdk/core/time/vant_duration.h"

namespace GameLogic {

class DiscoverMergeChain final : public IDirectorAction {
public:
    GameLogic::MergeChainId MergeChainId;

    DiscoverMergeChain() = default;
    explicit DiscoverMergeChain(GameLogic::MergeChainId mergeChainId) : MergeChainId(mergeChainId) {}

    void Run(PlayerModel& player, const IDirectorActionContext& context) const override;
};
VANT_DECLARE(DiscoverMergeChain);

/// Replaces every item that has the tag, on a board and in its inventory.
class ReplaceItemsOnBoard final : public IDirectorAction {
public:
    GameLogic::MergeBoardId MergeBoardId;
    VantRef<ItemDefinition> ReplacementItem;
    Nullable<std::string> Tag;
    /// How long the client takes to show it.
    VantDuration ReplaceDuration;

    ReplaceItemsOnBoard() = default;
    ReplaceItemsOnBoard(GameLogic::MergeBoardId boardId, VantRef<ItemDefinition> replacementItem, std::string tag,
                        VantDuration replaceDuration);

    void Run(PlayerModel& player, const IDirectorActionContext& context) const override;
};
VANT_DECLARE(ReplaceItemsOnBoard);

} // namespace GameLogic
