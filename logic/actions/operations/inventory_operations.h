// Moves items between a board and its inventory. A refused move changes neither.
#pragma once

#include "logic/board/coordinate.h"
#include "logic/vocabulary.h"

namespace GameLogic {

class IGenerationContext;

namespace MasterFunctions {

bool TryToMoveItemFromBoardToInventory(MergeBoard& board, Coordinate cell, BoardInventory& inventory, VantTime now);
/// Into the board's first empty cell, with the timers going on where they stopped.
bool TryToMoveItemFromInventoryToBoard(MergeBoard& board, BoardInventory& inventory, int32_t index, VantTime now,
                                       IGenerationContext& context);

} // namespace MasterFunctions
} // namespace GameLogic
