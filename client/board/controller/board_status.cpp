/*
 * Carries the model's state over to the views, cell by cell. ShowOrDisableAnimations is the pass
 * over the whole grid, while the task marks go through _highlights for one view at a time.
 */
#include "client/board/controller/board_status.h"

#include "client/app/session/vantor_client.h"
#include "client/app/time/timer.h"
#include "client/board/controller/item_status.h"
#include "client/board/items/board_item_handler.h"
#include "logic/board/merge_board.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;

void BoardStatus::ShowOrDisableAnimations(const MergeBoard& board, const Slots& slots) const {
    // Clocks, chest state and player level are read once for the whole pass, so that all items of
    // a frame are judged by the same moment.
    const VantTime now = Timer::StrictLogicTime();
    const ItemStatus status{
        .StrictTime = now,
        .EstimatedTime = Timer::EstimatedLogicTime(),
        .BoardIsOpeningChest = board.IsOpeningChest(now),
        .PlayerLevel = VantorClient::PlayerModel()->ProgressState->GetCurrentPlayerLevel(),
    };

    const BoardGrid items = board.GetBoardItems();
    for (const Coordinate cell : AllCells) {
        BoardItemHandler* view = slots[cell];
        if (view && items[cell]) {
            // An item without a view is passed over silently; a view without an item is logged,
            // since the model no longer knows what it shows.
            status.Show(*items[cell], *view);
        } else if (view) {
            CLog::Warning(
                "Attempt to show or disable animations while [boardItem={0}] at ({1},{2}) is present on board "
                "but missing from state",
                view->Object()->objectName().toStdString(), cell.X, cell.Y);
        }
    }
}

void BoardStatus::UpdateItemEffects(BoardItemHandler& view, const MergeItem* item) const {
    if (item) {
        _highlights.Refresh(view, *item);
    } else {
        TaskHighlights::Hide(view);
    }
}

// Hides the marks but leaves the wanted items in _highlights, so a later Refresh can bring the
// marks back.
void BoardStatus::HideTaskHighlights(const Slots& slots) {
    for (BoardItemHandler* view : slots) {
        if (view) TaskHighlights::Hide(*view);
    }
}

} // namespace Client
