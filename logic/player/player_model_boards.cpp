// How a player's boards are found.
#include "logic/board/merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"

namespace GameLogic {

// Keeps the order of the longer list: the garage first, then the story event board, then the board
// events.
std::vector<Ptr<MergeBoard>> PlayerModel::GetMergeBoards(bool includeBoardEvents) const {
    std::vector<Ptr<MergeBoard>> boards;
    for (const MergeBoardWithEndTime& entry : GetMergeBoardsWithEndTime(includeBoardEvents)) {
        boards.push_back(entry.Board);
    }
    return boards;
}

std::vector<MergeBoardWithEndTime> PlayerModel::GetMergeBoardsWithEndTime(bool includeBoardEvents) const {
    // These two are listed whatever is running. The garage has no end, hence the null.
    std::vector<MergeBoardWithEndTime> boards = {
        {GarageMergeBoard, nullptr},
        {EventMergeBoard, ProgressState->GetEndTimeOfCurrentEventBoard()},
    };
    if (!includeBoardEvents) return boards;

    for (const BoardEventModel* event : BoardEvents->GetActiveStates(*this)) {
        // A config update can name a board for an event that has started without one.
        if (!event->Info()->HasCustomBoard() || !event->MergeBoard) continue;
        // An event that has no latest activation is still listed, with a null end time.
        boards.push_back({event->MergeBoard, event->LatestActivation ? event->LatestActivation->EndAt : nullptr});
    }
    return boards;
}

Ptr<MergeBoard> PlayerModel::TryGetMergeBoard(MergeBoardId boardId) const {
    bool isLegacyEvent = false;
    bool isBoardEvent = false;
    return TryGetMergeBoard(boardId, isLegacyEvent, isBoardEvent);
}

// Both flags are written on every path, so callers need not set them first. `isLegacyEvent`
// depends on the id alone.
Ptr<MergeBoard> PlayerModel::TryGetMergeBoard(MergeBoardId boardId, bool& isLegacyEvent, bool& isBoardEvent) const {
    isLegacyEvent = boardId.IsLegacyEvent();
    isBoardEvent = false;
    if (!boardId) return nullptr;
    if (boardId == MergeBoardId::Garage) return GarageMergeBoard;
    if (isLegacyEvent) return EventMergeBoard;

    for (const BoardEventModel* event : BoardEvents->GetActiveStates(*this)) {
        if (event->GetBoardIdentifier() != boardId) continue;
        // Set before the board is known to exist: for a running event that started without a
        // board, the flag is true and the result null.
        isBoardEvent = true;
        return event->MergeBoard;
    }
    // Reached for a board event that is not active, even if its state still holds a board.
    return nullptr;
}

Ptr<BoardInventory> PlayerModel::GetInventory(MergeBoardId boardId) const {
    return boardId == MergeBoardId::Garage ? GarageBoardInventory.Get() : nullptr;
}

// The config is asked first, so an event that is no longer defined counts as off, whatever the
// player's state says.
bool PlayerModel::IsCertainEventBoardOnForPlayer(EventId eventId) const {
    return Config().BoardEvents.ContainsKey(eventId) && BoardEvents->IsActive(eventId, *this);
}

} // namespace GameLogic
