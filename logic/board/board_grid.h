// A view of a board's cells, and searches over it. All of them go row by row.
#pragma once

#include <span>
#include <vector>

#include "logic/board/board_query.h"
#include "logic/board/item_type.h"
#include "sdk/core/function_ref.h"

namespace GameLogic {

/// Follows the changes of its board, and must not outlive it.
class BoardGrid {
public:
    /// `cells` holds the rows one after another; an empty cell is null.
    BoardGrid(std::span<const Shared<MergeItem>> cells, BoardSize size);

    int32_t Width() const { return _size.Width; }
    int32_t Height() const { return _size.Height; }

    /// Throws for a cell that is off the grid.
    const Shared<MergeItem>& operator[](Coordinate cell) const;

    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }

private:
    std::span<const Shared<MergeItem>> _cells;
    BoardSize _size;
};

namespace MergeBoardFinder {

/// Sees an empty cell as null.
using CellPredicate = FunctionRef<bool(Ptr<const MergeItem>)>;

/// `Coordinate::Invalid` when no cell matches.
Coordinate FindFirst(const BoardGrid& cells, CellPredicate predicate);
std::vector<Coordinate> FindXFirst(const BoardGrid& cells, int32_t limit, CellPredicate predicate);
std::vector<Coordinate> FindAll(const BoardGrid& cells, CellPredicate predicate);
std::vector<Shared<MergeItem>> FindAllMergeItems(const BoardGrid& cells, CellPredicate predicate);
bool CheckIfExists(const BoardGrid& cells, CellPredicate predicate);
int32_t CountAllMatching(const BoardGrid& cells, CellPredicate predicate);
/// Each type once, in the order of first appearance.
std::vector<ItemType> GetItemTypes(const BoardGrid& cells, CellPredicate predicate);

} // namespace MergeBoardFinder

} // namespace GameLogic
