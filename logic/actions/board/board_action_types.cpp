/*
 * Hands the action types of the board headers included here to the TypeList that the caller passes
 * in. Nothing is run or built: each Add call only names types, and the list is the only thing that
 * changes.
 */
#include "logic/actions/board/board_action_types.h"

#include "logic/actions/board/buy_actions.h"
#include "logic/actions/board/drag_actions.h"
#include "logic/actions/board/item_actions.h"
#include "logic/actions/board/set_active_merge_board.h"
#include "logic/actions/board/storage_actions.h"
#include "logic/actions/board/tap_actions.h"
#include "sdk/serialization/type_list.h"

namespace GameLogic {

// The calls follow the headers: active board, drags, taps and chests, item trades, storage,
// purchases. An action declared in one of those headers joins the list only by being named here as
// well as in its own table.
void RegisterBoardActionTypes(TypeList& types) {
    types.Add<SetActiveMergeBoard>();
    types.Add<TryMergeBoardMove, TryMergeBoardSwap, TryMergeBoardMerge, TryMergeBoardSink, TryMergeBoardConsumeIn>();
    types.Add<TryMergeBoardProcessActivationForCoordinate, TryMergeBoardProcessChestClickForCoordinate,
              TryToStartChestOpen, TryToFastOpenChest, ProcessBubbleClick, ProcessUnlockItem>();
    types.Add<TryMasterFunctionsCollectItemFromBoard, TryMasterFunctionsSellItemFromBoard,
              TryMasterFunctionsUndoSellItem, ProgressStateClearUndoSellItem, TryMasterFunctionsSpeedUpItemOnBoard>();
    types.Add<TryMasterFunctionsMoveItemFromBoardToInventory, TryMasterFunctionsMoveItemFromInventoryToBoard,
              TryToMovePocketItemToBoard>();
    types.Add<TryMasterFunctionsBuyExtraInventorySlot, TryMasterFunctionsBuyEnergy,
              TryMasterFunctionsBuyWithToyCurrency>();
}

} // namespace GameLogic
