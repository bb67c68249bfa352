// Keeps the view from playing changes that are already out of date.
#pragma once

#include "logic/board/merge_board_act.h"

namespace Client {

/// Of a cell that was transformed more than once, only the acts of the latest of those times stay, whatever their kind.
void PreprocessUnprocessedActs(GameLogic::MergeBoardActs& acts);

} // namespace Client
