// The record of one step of a board change. Board operations return them in order; the view animates them, and
// discovery and analytics read them. They are never saved.
#pragma once

#include <vector>

#include "logic/board/coordinate.h"
#include "sdk/core/time/vant_time.h"

namespace GameLogic {

VANT_ENUM(BoardStepResult,
    Nothing,
    AutoSpawned,
    AutoDecayed,
    ManualSpawned,
    ManualDecay,
    Merge,
    Transform,
    BubbleRemoved,
    BubbleDecay,
    Added,
    Removed,
    Sold,
    Collect,
    BecameVisible,
    BecamePartiallyVisible,
    SinkIn,
    Consumed,
    SpeedUpItem,
    LevelUpItem);

struct MergeBoardAct {
    using Step = GameLogic::BoardStepResult;

    MergeBoardAct() = default;
    explicit MergeBoardAct(Coordinate cell) : FromCoordinate(cell), ToCoordinate(cell) {}
    MergeBoardAct(Step result, Coordinate from, Coordinate to, VantTime timestamp)
        : BoardStepResult(result), FromCoordinate(from), ToCoordinate(to), Timestamp(timestamp) {}
    MergeBoardAct(Step result, Coordinate to, VantTime timestamp, bool outsideOfBoard)
        : MergeBoardAct(result, Coordinate::Invalid, to, timestamp) {
        FromOutsideOfBoard = outsideOfBoard;
    }
    MergeBoardAct(Step result, Coordinate cell, VantTime timestamp) : MergeBoardAct(result, cell, cell, timestamp) {}
    MergeBoardAct(Step result, Ptr<const ItemDefinition> item, Coordinate cell, VantTime timestamp)
        : MergeBoardAct(result, cell, timestamp) {
        Item = item;
    }

    bool operator==(const MergeBoardAct&) const = default;

    Step BoardStepResult = Step::Nothing;
    Coordinate FromCoordinate;
    Coordinate ToCoordinate;
    /// Only some kinds of step name their item.
    Ptr<const ItemDefinition> Item;
    VantTime Timestamp;
    bool FromOutsideOfBoard = false;
};

using MergeBoardActs = std::vector<MergeBoardAct>;

} // namespace GameLogic
