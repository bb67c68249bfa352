// Requests from the rules to show something on a board. They are never saved.
#pragma once

#include <utility>

#include "logic/board/merge_board_act.h"
#include "logic/board/merge_board_id.h"

namespace GameLogic {

class IBoardVisualEffect {
public:
    virtual ~IBoardVisualEffect() = default;

    virtual MergeBoardId BoardId() const = 0;
};

/// Plays the acts one after another.
class SpreadMergeBoardActs final : public IBoardVisualEffect {
public:
    SpreadMergeBoardActs(MergeBoardId boardId, MergeBoardActs acts, VantDuration durationToSpreadOver)
        : Acts(std::move(acts)), DurationToSpreadOver(durationToSpreadOver), _boardId(boardId) {}

    MergeBoardId BoardId() const override { return _boardId; }

    MergeBoardActs Acts;
    VantDuration DurationToSpreadOver;

private:
    MergeBoardId _boardId;
};

} // namespace GameLogic
