// Whether a board is on screen, and which, asked without making a board view where a scene has none.
#pragma once

#include <optional>

#include "logic/board/merge_board_id.h"

namespace Client {

bool AnyBoardIsVisible();
/// The board on screen; none while no board is shown.
std::optional<GameLogic::MergeBoardId> VisibleBoardId();

} // namespace Client
