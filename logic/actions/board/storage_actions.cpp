/*
 * Moves items from a board to its inventory and back, and from the pocket to the board. The
 * inventory moves first make sure that the board has an inventory, then leave the transfer to
 * MasterFunctions and turn its yes or no into a result code. The pocket move does its own steps:
 * look at the first item, place it, and only then remove it from the wallet. That order keeps the
 * item in the pocket if placing fails.
 */
#include "logic/actions/board/storage_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/actions/operations/discovery_operations.h"
#include "logic/actions/operations/inventory_operations.h"
#include "logic/analytics/player_log_events.h"
#include "logic/board/item_type.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(TryMasterFunctionsMoveItemFromBoardToInventory, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::MasterFunctionsMoveItemFromBoardToInventory),
    Member(1, MergeBoardId),
    Member(2, TryToMoveCoordinate));

// Stores the item type and not a place in the inventory.
VANT_CLASS(TryMasterFunctionsMoveItemFromInventoryToBoard, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::MasterFunctionsMoveItemFromInventoryToBoard),
    Member(1, MergeBoardId),
    Member(2, ItemType));

VANT_CLASS(TryToMovePocketItemToBoard, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::MovePocketItemToBoard),
    Member(1, MergeBoardId),
    Member(2, EmptyCoordinate));

VantActionResult TryMasterFunctionsMoveItemFromBoardToInventory::ExecuteOn(MergeBoard& board, PlayerModel& player,
                                                                           bool commit) const {
    const Ptr<BoardInventory> inventory = player.GetInventory(MergeBoardId);
    // Tested before the commit test, so a dry run reports it too. Whether the item can really be
    // moved shows only on commit.
    if (!inventory) return ActionResult::InvalidMergeBoardInventoryId;
    if (!commit) return ActionResult::Success;

    if (!MasterFunctions::TryToMoveItemFromBoardToInventory(board, TryToMoveCoordinate, *inventory,
                                                            player.CurrentTime())) {
        return ActionResult::CannotMoveItemFromBoardToInventory;
    }
    return ActionResult::Success;
}

VantActionResult TryMasterFunctionsMoveItemFromInventoryToBoard::ExecuteOn(MergeBoard& board, PlayerModel& player,
                                                                           bool commit) const {
    const Ptr<BoardInventory> inventory = player.GetInventory(MergeBoardId);
    if (!inventory) return ActionResult::InvalidMergeBoardInventoryId;
    if (!commit) return ActionResult::Success;

    // The position is looked up at commit, so it fits the inventory as it is then, even if slots
    // have shifted since the player tapped.
    const int32_t index = inventory->FindItemOfCertainType(ItemType);
    GenerationContext context(player);
    if (!MasterFunctions::TryToMoveItemFromInventoryToBoard(board, *inventory, index, player.CurrentTime(), context)) {
        return ActionResult::CannotMoveItemFromInventoryToBoard;
    }
    // Runs only after a successful move; a refused one leaves the last sale open to undo.
    player.ProgressState->ClearUndoSellItem();
    return ActionResult::Success;
}

VantActionResult TryToMovePocketItemToBoard::ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    BoardEventModel* event = PlayerExtensions::FindActiveEventOfBoard(player, MergeBoardId);
    // Only looks at the item. The same event is passed to the removal below, so that both calls
    // mean the same pocket.
    const ItemType type = player.Wallet->GetFirstItemInPocket(MergeBoardId, event);
    // None means that the pocket has nothing to give.
    if (type == ItemType::None) return VantActionResult::UnknownError;
    // Turns away a cell that is off the board or taken, before anything has changed.
    if (!board.IsCoordinateValidAndEmpty(EmptyCoordinate)) return ActionResult::InvalidCoordinate;

    // An item that cannot be placed, such as one that the config no longer has, stays in the pocket.
    const VantTime now = player.CurrentTime();
    const ItemDefinition* definition = player.Config().LookupItem(type);
    GenerationContext context(player);
    // The null test comes first, so a type without a definition is never dereferenced and simply
    // counts as not placed.
    const bool isPlaced =
        definition && board.TryToPlaceRewardOrBoughtItemToBoard(EmptyCoordinate, *definition, context, now,
                                                                ItemVisibility::Visible, /*isInBubble=*/false);
    // Answers Success although nothing moved. No act is delivered, which is how the caller can
    // tell.
    if (!isPlaced) return ActionResult::Success;

    // Must follow the placing: removing first would lose the item whenever the board refuses it.
    player.Wallet->RemoveFirstItemFromPocket(MergeBoardId, event);
    // Placing yields no acts here, so one is made by hand for the view and for marking the
    // discovery. It is flagged as coming from outside the board because the item had no cell
    // before.
    const MergeBoardAct act(BoardStepResult::ManualSpawned, EmptyCoordinate, now, /*outsideOfBoard=*/true);
    MasterFunctions::SetItemsDiscoveredBasedOnBoardAct(act, board, *player.ProgressState);

    ReturnList.Deliver(act);
    // Uses the type read at the start, since the pocket's first item is by now a different one or
    // none.
    player.CollectPlayerEvent(PlayerMovedItemFromPocketToBoard(type, MergeBoardId));
    return ActionResult::Success;
}

} // namespace GameLogic
