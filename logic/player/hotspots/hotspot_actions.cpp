/*
 * Carries out two hotspot actions on the player's model. One marks a whole merge chain as
 * discovered; the other swaps tagged items on a board and then in that board's inventory. Both
 * look up their target first and do nothing when it does not exist.
 */
#include "logic/player/hotspots/hotspot_actions.h"

#include "logic/board/board_visual_effect.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/player_model.h"
#include "logic/player/player_model_listeners.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(DiscoverMergeChain, "GameLogic.Hotspots",
    Base(IDirectorAction), TypeCode(DirectorActions::DiscoverMergeChain),
    Member(1, MergeChainId));

VANT_CLASS(ReplaceItemsOnBoard, "GameLogic.Hotspots",
    Base(IDirectorAction), TypeCode(DirectorActions::ReplaceItemsOnBoard),
    Member(1, MergeBoardId),
    Member(2, ReplacementItem),
    Member(3, Tag),
    Member(4, ReplaceDuration));

void DiscoverMergeChain::Run(PlayerModel& player, const IDirectorActionContext& context) const {
    const MergeChainDefinition* chain = player.Config().MergeChains.TryGetValue(MergeChainId);
    if (!chain) return;

    // Marks each item of the chain, not just the first, whether or not the player has ever held
    // it.
    for (const Ptr<const ItemDefinition> item : chain->Items())
        player.ProgressState->SetItemDiscovered(item->ConfigKey);
}

// Takes a plain string, so an action built here has a tag, while a default-constructed one has a
// null tag.
ReplaceItemsOnBoard::ReplaceItemsOnBoard(GameLogic::MergeBoardId boardId, VantRef<ItemDefinition> replacementItem,
                                         std::string tag, VantDuration replaceDuration)
    : MergeBoardId(boardId), ReplacementItem(replacementItem), Tag(std::move(tag)), ReplaceDuration(replaceDuration) {}

// Without the board the inventory is left alone too. A board without an inventory is fine: just
// the second step is skipped.
void ReplaceItemsOnBoard::Run(PlayerModel& player, const IDirectorActionContext& context) const {
    const Ptr<MergeBoard> board = player.TryGetMergeBoard(MergeBoardId);
    if (!board) return;

    const VantTime now = player.CurrentTime();
    // The null check guards the dereference and also means that an action without a tag matches no
    // item.
    const auto hasTag = [this](const MergeItem& item) { return Tag && item.Definition().HasTag(*Tag); };

    GenerationContext generation(player);
    MergeBoardActs acts;
    for (auto&& act : board->ReplaceItems(now, hasTag, generation, *ReplacementItem)) acts.push_back(act);
    // ReplaceDuration goes just to the visual effect. The model does not wait for it, and the
    // inventory is updated in the same call.
    player.ClientListener->RunVisualEffect(SpreadMergeBoardActs(MergeBoardId, std::move(acts), ReplaceDuration));

    if (const Ptr<BoardInventory> inventory = player.GetInventory(MergeBoardId)) {
        inventory->ReplaceItems(hasTag, *ReplacementItem, now);
    }
}

} // namespace GameLogic
