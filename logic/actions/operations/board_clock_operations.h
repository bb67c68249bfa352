// Stops, restarts and advances the timers of a board's items, for the tutorial's director and for developers.
#pragma once

#include "logic/board/coordinate.h"
#include "logic/board/merge_board_id.h"
#include "logic/vocabulary.h"

namespace GameLogic::MasterFunctions {

void PauseAllBoardItems(MergeBoard& board);
void UnpauseAllBoardItems(MergeBoard& board);

/// Recharges a producer for free. False when the cell holds none.
bool TryToMakeDirectorControlledItemActivable(MergeBoard& board, Coordinate cell, VantTime now, bool keepPaused);

void SkipGameTime(VantDuration duration, PlayerModel& player, MergeBoardId boardId);
/// On all of the player's boards.
void SkipGameTimeDebug(VantDuration duration, PlayerModel& player);

} // namespace GameLogic::MasterFunctions
