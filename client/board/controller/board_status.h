// What the views show of the model beyond the items themselves: each item's state from frame to frame, the marks of
// the goals that want it, and the idle hint at a pair that can be merged.
#pragma once

#include "client/board/controller/board_geometry.h"
#include "client/board/controller/merge_hint.h"
#include "client/board/controller/task_highlights.h"
#include "engine/scene/ref.h"

namespace Client {

class BoardItemHandler;

class BoardStatus {
public:
    using Slots = CellGrid<Engine::Ref<BoardItemHandler>>;

    TaskHighlights& Highlights() { return _highlights; }
    const TaskHighlights& Highlights() const { return _highlights; }
    MergeHint& Hint() { return _mergeHint; }

    /// Once a frame, for every view: cooldowns, readiness, boosts, sinks, decay and chests.
    void ShowOrDisableAnimations(const GameLogic::MergeBoard& board, const Slots& slots) const;
    /// The marks of the goals, for an item that may have changed. A view without an item loses them all.
    void UpdateItemEffects(BoardItemHandler& view, const GameLogic::MergeItem* item) const;
    static void HideTaskHighlights(const Slots& slots);

private:
    TaskHighlights _highlights;
    MergeHint _mergeHint;
};

} // namespace Client
