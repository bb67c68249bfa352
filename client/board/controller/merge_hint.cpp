/*
 * Runs a hint on two views, with one timestamp that holds back the next search. Update fills both
 * entries of _views together and Stop empties them together, so testing the first is enough to
 * know whether a hint is showing.
 */
#include "client/board/controller/merge_hint.h"

#include "client/board/controller/merge_pair_finder.h"
#include "client/board/items/board_item_handler.h"
#include "logic/board/merge_board.h"
#include "sdk/core/logging/clog.h"

namespace Client {

bool MergeHint::IsShowing() const {
    return _views[0] != nullptr;
}

void MergeHint::Update(const GameLogic::MergeBoard& board, const CellGrid<Engine::Ref<BoardItemHandler>>& slots) {
    if (!Enabled || IsShowing() || WallClockTime::Now() <= _lastRelatedEvent + WaitTime) return;

    // The wait restarts before the search, so a board without a pair is searched once per 2.5
    // seconds and not at every call.
    RestartWait();
    const auto pair = MergePairFinder::FindSuggestion(board.GetBoardItems(), {}, SearchOptions::GetBannedSearchItems());
    if (!pair) return;

    Vantor::CLog::Log("[EngineBoardController] - Showing merge pairs");
    const auto [first, second] = *pair;
    if (!slots[first] || !slots[second]) return;

    _views = {slots[first], slots[second]};
    for (BoardItemHandler* view : _views) view->PlayMergeHintAnimation();
}

void MergeHint::RestartWait() {
    _lastRelatedEvent = WallClockTime::Now();
}

void MergeHint::Stop() {
    for (BoardItemHandler* view : std::exchange(_views, {})) {
        if (view) view->StopMergeHintAnimation();
    }
    RestartWait();
}

void MergeHint::StopIfShownOn(const BoardItemHandler* view) {
    if (view == _views[0] || view == _views[1]) Stop();
}

} // namespace Client
