// The starting cells of the three story event boards, row by row. The server lays out the same boards, so neither the
// tables nor the order of the random draws may change.
#pragma once

#include <vector>

#include "logic/board/board_query.h"
#include "logic/events/boards/board_info.h"
#include "sdk/core/random/random_pcg.h"

namespace GameLogic {

struct StoryEventLayout {
    std::vector<BoardCell> Cells;

    explicit StoryEventLayout(BoardCell fill) : Cells(MergeBoardConstants::MergeBoardTotalSize, fill) {}

    static constexpr bool Contains(Coordinate cell) {
        return BoardSize{MergeBoardConstants::MergeBoardWidth, MergeBoardConstants::MergeBoardHeight}.Contains(cell);
    }
    /// Row by row.
    static std::vector<Coordinate> CellsBetween(Coordinate topLeft, Coordinate bottomRight);
    static std::vector<Coordinate> AllCells();

    BoardCell& operator[](Coordinate cell) { return Cells.at(cell.X + cell.Y * MergeBoardConstants::MergeBoardWidth); }
};

// These two shuffle fixed items over each ring around the centre.
namespace FirstActualEvent {
StoryEventLayout MakeLayout(RandomPCG& random);
}
namespace QuessaVinthaEvent {
StoryEventLayout MakeLayout(RandomPCG& random);
}

// Treasures hidden in a field of numbers, which are higher next to a treasure.
namespace TinCanEvent {
/// Picks one of ten fixed layouts, with one draw.
StoryEventLayout MakeLayout(RandomPCG& random);
} // namespace TinCanEvent

} // namespace GameLogic
