// The sheet of board layouts, which is drawn rather than tabulated. After a header, each board takes ten rows:
//
//     Garage,Main board,Where it all starts,<sell cost>,<view id>
//     None Visible,Bottle_01 PartiallyVisible,…        nine rows of seven cells
#pragma once

#include <vector>

#include "logic/events/boards/board_info.h"

namespace Vantor {
class SpreadsheetContent;
}

namespace GameLogic::ConfigExtensions {

std::vector<BoardInfo> ReadBoards(const SpreadsheetContent& sheet);

} // namespace GameLogic::ConfigExtensions
