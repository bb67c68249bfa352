/*
 * Lays a grid over a flat row of cells and searches it. The constructor ties the number of cells
 * to the size, and the index arithmetic of the lookups relies on that. The searches hand empty
 * cells to the predicate as null, so a predicate must cope with null.
 */
#include "logic/board/board_grid.h"

#include <algorithm>

#include "logic/board/items/merge_item.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace GameLogic {

BoardGrid::BoardGrid(std::span<const Shared<MergeItem>> cells, BoardSize size) : _cells(cells), _size(size) {
    // Negative sides are refused first, since -2 × -3 would pass for 6 cells. The product is taken
    // in 64 bits so that it cannot overflow.
    if (size.Width < 0 || size.Height < 0 || std::ssize(cells) != int64_t{size.Width} * size.Height) {
        throw ArgumentException(Format("{0} cells do not make a {1} by {2} grid", cells.size(), Width(), Height()));
    }
}

const Shared<MergeItem>& BoardGrid::operator[](Coordinate cell) const {
    if (!_size.Contains(cell)) throw ArgumentOutOfRangeException(Format("Cell ({0}) is off the grid", cell), "cell");
    // At width 7, cell (3, 2) has the index 3 + 2 × 7 = 17.
    return _cells[cell.X + cell.Y * Width()];
}

namespace MergeBoardFinder {

Coordinate FindFirst(const BoardGrid& cells, CellPredicate predicate) {
    const auto found = std::ranges::find_if(cells, predicate);
    if (found == cells.end()) return Coordinate::Invalid;

    const auto index = static_cast<int32_t>(found - cells.begin());
    // Reverses the index: 17 % 7 = 3 and 17 / 7 = 2. A width of zero cannot get here, as such a
    // grid has no cells to find.
    return {index % cells.Width(), index / cells.Width()};
}

std::vector<Coordinate> FindXFirst(const BoardGrid& cells, int32_t limit, CellPredicate predicate) {
    std::vector<Coordinate> found;
    for (int32_t y = 0; y < cells.Height(); ++y) {
        for (int32_t x = 0; x < cells.Width(); ++x) {
            // Checked before the predicate, so a limit of 0 finds nothing and no cell is tested
            // after the last match.
            if (std::ssize(found) >= limit) return found;
            if (predicate(cells[{x, y}])) found.push_back({x, y});
        }
    }
    return found;
}

std::vector<Coordinate> FindAll(const BoardGrid& cells, CellPredicate predicate) {
    return FindXFirst(cells, INT32_MAX, predicate);
}

std::vector<Shared<MergeItem>> FindAllMergeItems(const BoardGrid& cells, CellPredicate predicate) {
    std::vector<Shared<MergeItem>> items;
    // Copies the pointers, so the result shares the items with the board. A predicate that accepts
    // null puts nulls in the list.
    std::ranges::copy_if(cells, std::back_inserter(items), predicate);
    return items;
}

bool CheckIfExists(const BoardGrid& cells, CellPredicate predicate) {
    return std::ranges::any_of(cells, predicate);
}

int32_t CountAllMatching(const BoardGrid& cells, CellPredicate predicate) {
    return static_cast<int32_t>(std::ranges::count_if(cells, predicate));
}

std::vector<ItemType> GetItemTypes(const BoardGrid& cells, CellPredicate predicate) {
    std::vector<ItemType> types;
    for (const Shared<MergeItem>& item : cells) {
        // Empty cells reach the predicate too, but are dropped even if it accepts them.
        if (predicate(item) && item && !Contains(types, item->ItemType())) types.push_back(item->ItemType());
    }
    return types;
}

} // namespace MergeBoardFinder

} // namespace GameLogic
