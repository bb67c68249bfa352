// Collecting, selling and speeding up an item. A dry run checks only the board. Once its checks are passed, an action
// succeeds even if nothing comes of it, as with a speed-up that the player cannot afford; it then returns no acts.
#pragma once

#include "logic/actions/board/board_action.h"
#include "logic/actions/return_list.h"
#include "logic/board/merge_board_act.h"

namespace GameLogic {

// Takes a collectable item from its cell and credits it to the player. An empty or unsuitable cell
// is refused on commit only, with the code that CheckItemAt gives.
struct TryMasterFunctionsCollectItemFromBoard final : BoardAction {
    Coordinate CollectPosition;
    // Filled only after a commit that passed the checks. A caller that leaves the constructor's
    // default of nullptr gets the result code alone.
    ReturnSlot<MergeBoardAct> ReturnList;

    TryMasterFunctionsCollectItemFromBoard() = default;
    // The types are written with GameLogic:: because the fields MergeBoardId and ReturnList hide
    // the types of the same names inside the struct.
    TryMasterFunctionsCollectItemFromBoard(GameLogic::MergeBoardId boardId, Coordinate cell,
                                           GameLogic::ReturnList<MergeBoardAct> returnList = nullptr)
        : BoardAction(boardId), CollectPosition(cell), ReturnList(std::move(returnList)) {}
    VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryMasterFunctionsCollectItemFromBoard);

// Sells the item on a cell if the game config lets it be sold. Until the remembered sale is
// cleared, TryMasterFunctionsUndoSellItem can take it back.
struct TryMasterFunctionsSellItemFromBoard final : BoardAction {
    // Names a cell, not an item: whatever lies there when the action is committed is what gets
    // sold.
    Coordinate SellPosition;
    ReturnSlot<MergeBoardAct> ReturnList;

    TryMasterFunctionsSellItemFromBoard() = default;
    TryMasterFunctionsSellItemFromBoard(GameLogic::MergeBoardId boardId, Coordinate cell,
                                        GameLogic::ReturnList<MergeBoardAct> returnList = nullptr)
        : BoardAction(boardId), SellPosition(cell), ReturnList(std::move(returnList)) {}
    VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryMasterFunctionsSellItemFromBoard);

/// Leaves the sale remembered: the view follows it with `ProgressStateClearUndoSellItem`.
struct TryMasterFunctionsUndoSellItem final : BoardAction {
    // The acts that put the sold item back; the result code is Success either way, so look here to
    // see whether anything happened.
    ReturnSlot<MergeBoardAct> ReturnList;

    TryMasterFunctionsUndoSellItem() = default;
    explicit TryMasterFunctionsUndoSellItem(GameLogic::MergeBoardId boardId,
                                            GameLogic::ReturnList<MergeBoardAct> returnList = nullptr)
        : BoardAction(boardId), ReturnList(std::move(returnList)) {}
    VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryMasterFunctionsUndoSellItem);

// Forgets the remembered sale. It derives from PlayerAction directly, since it touches the
// player's progress and no board.
struct ProgressStateClearUndoSellItem final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ProgressStateClearUndoSellItem);

// Speeds up the item on a cell, paid from the player's wallet.
struct TryMasterFunctionsSpeedUpItemOnBoard final : BoardAction {
    // Must hold an item for which MergeItem::CanBeSpedUp is true at commit.
    Coordinate SpeedUpPosition;
    // The way to tell a paid speed-up from one that the player could not afford, as both return
    // Success.
    ReturnSlot<MergeBoardAct> ReturnList;

    TryMasterFunctionsSpeedUpItemOnBoard() = default;
    TryMasterFunctionsSpeedUpItemOnBoard(GameLogic::MergeBoardId boardId, Coordinate cell,
                                         GameLogic::ReturnList<MergeBoardAct> returnList = nullptr)
        : BoardAction(boardId), SpeedUpPosition(cell), ReturnList(std::move(returnList)) {}
    VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryMasterFunctionsSpeedUpItemOnBoard);

} // namespace GameLogic
