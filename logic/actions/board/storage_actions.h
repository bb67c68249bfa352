// Moving items between a board and the places where they wait: the inventory and the pocket.
#pragma once

#include "logic/actions/board/board_action.h"
#include "logic/actions/return_list.h"
#include "logic/board/merge_board_act.h"

namespace GameLogic {

struct TryMasterFunctionsMoveItemFromBoardToInventory final : BoardAction {
    Coordinate TryToMoveCoordinate;

    TryMasterFunctionsMoveItemFromBoardToInventory() = default;
    TryMasterFunctionsMoveItemFromBoardToInventory(GameLogic::MergeBoardId boardId, Coordinate cell)
        : BoardAction(boardId), TryToMoveCoordinate(cell) {}
    VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryMasterFunctionsMoveItemFromBoardToInventory);

/// Takes out the first stored item of the type. The last sale can then no longer be undone.
struct TryMasterFunctionsMoveItemFromInventoryToBoard final : BoardAction {
    GameLogic::ItemType ItemType{};

    TryMasterFunctionsMoveItemFromInventoryToBoard() = default;
    TryMasterFunctionsMoveItemFromInventoryToBoard(GameLogic::MergeBoardId boardId, GameLogic::ItemType itemType)
        : BoardAction(boardId), ItemType(itemType) {}
    VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryMasterFunctionsMoveItemFromInventoryToBoard);

/// Places the first item of the board's pocket.
struct TryToMovePocketItemToBoard final : BoardAction {
    Coordinate EmptyCoordinate;
    ReturnSlot<MergeBoardAct> ReturnList;

    TryToMovePocketItemToBoard() = default;
    TryToMovePocketItemToBoard(GameLogic::MergeBoardId boardId, Coordinate cell,
                               GameLogic::ReturnList<MergeBoardAct> returnList = nullptr)
        : BoardAction(boardId), EmptyCoordinate(cell), ReturnList(std::move(returnList)) {}
    VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryToMovePocketItemToBoard);

} // namespace GameLogic
