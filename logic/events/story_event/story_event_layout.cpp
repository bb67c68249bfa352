/*
 * Lists the cells of a rectangle or of the whole board, row by row.
 */
#include "logic/events/story_event/story_event_layout.h"

namespace GameLogic {

// Both corners are included, so {2, 2} to {4, 6} gives 15 cells. Corners in the wrong order give
// none.
std::vector<Coordinate> StoryEventLayout::CellsBetween(Coordinate topLeft, Coordinate bottomRight) {
    std::vector<Coordinate> cells;
    for (int32_t y = topLeft.Y; y <= bottomRight.Y; ++y) {
        for (int32_t x = topLeft.X; x <= bottomRight.X; ++x) cells.push_back({x, y});
    }
    return cells;
}

std::vector<Coordinate> StoryEventLayout::AllCells() {
    return CellsBetween({0, 0}, {MergeBoardConstants::MergeBoardWidth - 1, MergeBoardConstants::MergeBoardHeight - 1});
}

} // namespace GameLogic
