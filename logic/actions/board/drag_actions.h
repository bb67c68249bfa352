// What dropping an item on a cell can do. Each action is valid exactly when `ResolveDrop` allows its kind on the two
// cells, which is also what a view asks to choose among them. The dry run of a move, a swap or a merge checks only the
// board.
#pragma once

#include "logic/actions/board/board_action.h"
#include "logic/actions/return_list.h"
#include "logic/board/merge_board_act.h"

namespace GameLogic {

template <class TResult>
struct DragAction : BoardAction {
    Coordinate FromPosition;
    Coordinate ToPosition;
    ReturnSlot<TResult> ReturnList;

    DragAction() = default;
    DragAction(GameLogic::MergeBoardId boardId, Coordinate from, Coordinate to,
               GameLogic::ReturnList<TResult> returnList = nullptr)
        : BoardAction(boardId), FromPosition(from), ToPosition(to), ReturnList(std::move(returnList)) {}
};

/// Returns the cell in which the item came to rest.
struct TryMergeBoardMove final : DragAction<Coordinate> {
    using DragAction::DragAction;
    VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryMergeBoardMove);

/// Returns the cell to which the other item gave way.
struct TryMergeBoardSwap final : DragAction<Coordinate> {
    using DragAction::DragAction;
    VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryMergeBoardSwap);

struct TryMergeBoardMerge final : DragAction<MergeBoardAct> {
    using DragAction::DragAction;
    VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryMergeBoardMerge);

/// Feeds the dragged item to a sink.
struct TryMergeBoardSink final : DragAction<MergeBoardAct> {
    using DragAction::DragAction;
    VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryMergeBoardSink);

/// Uses the dragged tool on the target. Marking discoveries is left to the tool's own logic.
struct TryMergeBoardConsumeIn final : DragAction<MergeBoardAct> {
    using DragAction::DragAction;
    VantActionResult ExecuteOn(MergeBoard& board, PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryMergeBoardConsumeIn);

} // namespace GameLogic
