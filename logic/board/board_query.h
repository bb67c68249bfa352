// What a placement may ask of a board, and the sizes of boards.
#pragma once

#include <cstdint>

#include "logic/board/coordinate.h"

namespace GameLogic {

namespace MergeBoardConstants {

inline constexpr int32_t MergeBoardWidth = 7;
inline constexpr int32_t MergeBoardHeight = 9;
inline constexpr int32_t MergeBoardTotalSize = MergeBoardWidth * MergeBoardHeight;
inline constexpr int32_t VisibleMergeBoardWidth = 7;
inline constexpr int32_t VisibleMergeBoardHeight = 9;

} // namespace MergeBoardConstants

struct BoardSize {
    int32_t Width = 0;
    int32_t Height = 0;

    constexpr bool Contains(Coordinate cell) const {
        return cell.X >= 0 && cell.X < Width && cell.Y >= 0 && cell.Y < Height;
    }
    constexpr bool operator==(const BoardSize&) const = default;
};

class IBoardQuery {
public:
    virtual BoardSize BoardDimensions() const = 0;
    virtual bool IsValid(Coordinate cell) const = 0;
    /// On the board and unoccupied.
    virtual bool IsEmpty(Coordinate cell) const = 0;

protected:
    ~IBoardQuery() = default;
};

} // namespace GameLogic
