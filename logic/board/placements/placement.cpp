/*
 * Finds empty cells by walking a placement's pattern around a centre. Each placement supplies just
 * a length and a rule from index to cell; PlacementSequence does the searching, and the queries
 * for a spot or for space take its first result. A sequence points to its placement and board, so
 * both must outlive it.
 */
#include "logic/board/placements/placement.h"

#include <algorithm>
#include <utility>

#include "sdk/core/math/integers.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_ABSTRACT(IPlacement, "GameLogic.Player.Board",
    AllowNoMembers);

VANT_CLASS(Clockwise3x3Placement, "GameLogic.Player.Board",
    Base(IPlacement),
    TypeCode(Placements::Clockwise3x3));

VANT_CLASS(ClockwiseLarger3x3Placement, "GameLogic.Player.Board",
    Base(IPlacement),
    TypeCode(Placements::Larger3x3));

VANT_CLASS(SpiralPlacement, "GameLogic.Player.Board",
    Base(IPlacement),
    TypeCode(Placements::Spiral));

VANT_CLASS(AnyEmptyPlacement, "GameLogic.Player.Board",
    Base(IPlacement),
    TypeCode(Placements::AllPossible));

VANT_CLASS(CrossShapePlacement, "GameLogic.Player.Board",
    Base(IPlacement),
    TypeCode(Placements::Cross));

PlacementSequence IPlacement::ProducePlacements(Coordinate centre, const IBoardQuery& board) const {
    return {*this, centre, board};
}

Nullable<Coordinate> IPlacement::TryGetEmptySpot(Coordinate centre, const IBoardQuery& board) const {
    return ProducePlacements(centre, board).Next();
}

bool IPlacement::HasSpace(Coordinate centre, const IBoardQuery& board) const {
    return TryGetEmptySpot(centre, board).HasValue();
}

// A found cell is kept until Next takes it, so repeated calls do not advance. The index never goes
// back: a cell passed while occupied is not offered again if it empties later.
const Nullable<Coordinate>& PlacementSequence::Peek() {
    const BoardSize size = _board->BoardDimensions();
    const int32_t length = _placement->PatternLength(size);
    while (!_found && _nextIndex < length) {
        const Coordinate cell = _placement->PatternCell(_nextIndex++, _centre, size);
        if (_board->IsEmpty(cell)) _found = cell;
    }
    return _found;
}

Nullable<Coordinate> PlacementSequence::Next() {
    Peek();
    return std::exchange(_found, nullptr);
}

std::vector<Coordinate> PlacementSequence::Take(int32_t count) {
    std::vector<Coordinate> cells;
    while (std::ssize(cells) < count && Peek()) cells.push_back(*Next());
    return cells;
}

Offset SpiralPlacement::FindSpiralCoordinate(int32_t index) {
    // Rings 1 to r together have 4r(r + 1) cells.
    int32_t ring = 1;
    while (int64_t{4} * ring * (ring + 1) <= index) ++ring;

    // Counted from the top left corner, which is the last cell of its ring.
    const int32_t sideLength = 2 * ring;
    // Index 0 gives ring 1, position 1 and the step (0, -1). Index 7 wraps to position 0, the
    // corner (-1, -1), and index 8 opens ring 2 at (-1, -2).
    const int32_t position = (index + 1 - 4 * ring * (ring - 1)) % (4 * sideLength);
    const int32_t along = position % sideLength;
    switch (position / sideLength) {
        case 0: return {along - ring, -ring};
        case 1: return {ring, along - ring};
        case 2: return {ring - along, ring};
        default: return {-ring, ring - along};
    }
}

int32_t SpiralPlacement::PatternLength(BoardSize size) const {
    // Wide enough to reach every cell from any other.
    const int32_t diameter = 2 * std::max(size.Width, size.Height);
    // A 7 by 9 board gives 18 * 18 - 1 = 323, which covers the 288 cells of rings 1 to 8. A 1 by 1
    // board gives 0, as the centre is not part of the spiral.
    return diameter < 3 ? 0 : diameter * diameter - 1;
}

Coordinate SpiralPlacement::PatternCell(int32_t index, Coordinate centre, BoardSize) const {
    return centre + FindSpiralCoordinate(index);
}

int32_t AnyEmptyPlacement::PatternLength(BoardSize size) const {
    return size.Width * size.Height;
}

Coordinate AnyEmptyPlacement::PatternCell(int32_t index, Coordinate, BoardSize size) const {
    // With a height of 9, index 21 is column 2, row 3.
    return {Divide(index, size.Height), Remainder(index, size.Height)};
}

} // namespace GameLogic
