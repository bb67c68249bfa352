// What comes of dragging an item onto a cell.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/core/enum.h"

namespace GameLogic {

/// The board itself never answers the last two; they are for its callers.
VANT_ENUM(MergeResult, Nothing, InvalidPosition, Move, MergeHappens, Swap, SinkEats, Consumed);

} // namespace GameLogic
