#include "logic/actions/operations/board_clock_operations.h"

#include "logic/board/behaviours/activation.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/player/player_model.h"

namespace GameLogic::MasterFunctions {

void PauseAllBoardItems(MergeBoard& board) {
    board.PauseBoardItems();
}

void UnpauseAllBoardItems(MergeBoard& board) {
    board.UnpauseBoardItems();
}

bool TryToMakeDirectorControlledItemActivable(MergeBoard& board, Coordinate cell, VantTime now, bool keepPaused) {
    const Shared<MergeItem> item = board.TryGetItem(cell);
    if (!item || !item->Activation().SupportsActivation()) return false;

    if (keepPaused) item->UnpauseAllActions();
    board.ProcessSpeedUpForCoordinate(cell, now);
    if (keepPaused) item->PauseAllActions();
    return true;
}

void SkipGameTime(VantDuration duration, PlayerModel& player, MergeBoardId boardId) {
    const VantTime now = player.CurrentTime();
    if (boardId == MergeBoardId::Garage || boardId.IsLegacyEvent()) {
        player.TryGetMergeBoard(boardId)->SkipGameTime(duration, now);
        return;
    }
    // Several running events may share a board id, each with a board of its own.
    for (const BoardEventModel* event : player.BoardEvents->GetActiveStates(player)) {
        if (event->MergeBoard && event->GetBoardIdentifier() == boardId) event->MergeBoard->SkipGameTime(duration, now);
    }
}

void SkipGameTimeDebug(VantDuration duration, PlayerModel& player) {
    for (const Ptr<MergeBoard> board : player.GetMergeBoards()) {
        if (board) board->SkipGameTime(duration, player.CurrentTime());
    }
}

} // namespace GameLogic::MasterFunctions
