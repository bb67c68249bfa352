// Where the cells of the board lie, and which cells a point means. Row 0 is the top row.
#pragma once

#include <array>

#include "engine/scene/geometry.h"
#include "logic/board/board_query.h"

namespace Client {

namespace VisualBoardConstants {

inline constexpr GameLogic::BoardSize VisibleSize{GameLogic::MergeBoardConstants::VisibleMergeBoardWidth,
                                                  GameLogic::MergeBoardConstants::VisibleMergeBoardHeight};
inline constexpr int CellCount = VisibleSize.Width * VisibleSize.Height;

inline constexpr Engine::Vector2 ItemBoardScale{
    static_cast<float>(GameLogic::MergeBoardConstants::MergeBoardWidth) / VisibleSize.Width,
    static_cast<float>(GameLogic::MergeBoardConstants::MergeBoardHeight) / VisibleSize.Height};
/// Makes an item view, which is 100 units wide, fill a cell.
inline constexpr Engine::Vector2 ResolutionCorrectedItemBoardScale = ItemBoardScale * 1.44f;

/// Where the selection frame and the indicators wait out of sight.
inline constexpr Engine::Vector2 HideLocation{-1000, -1000};

} // namespace VisualBoardConstants

/// Row by row.
inline constexpr auto AllCells = [] {
    using namespace VisualBoardConstants;
    std::array<GameLogic::Coordinate, CellCount> cells;
    for (int index = 0; index < CellCount; ++index)
        cells[index] = {index % VisibleSize.Width, index / VisibleSize.Width};
    return cells;
}();

/// Throws for a cell that is off the board.
std::size_t IndexOfCell(GameLogic::Coordinate cell);

/// One value for each cell. It is iterated row by row.
template <class T>
class CellGrid {
public:
    T& operator[](GameLogic::Coordinate cell) { return _values[IndexOfCell(cell)]; }
    const T& operator[](GameLogic::Coordinate cell) const { return _values[IndexOfCell(cell)]; }

    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

private:
    std::array<T, VisualBoardConstants::CellCount> _values{};
};

/// The grid between two outer corners. Every point is in the same space as those.
struct BoardGeometry {
    Engine::Vector2 TopLeft;
    Engine::Vector2 BottomRight;

    Engine::Vector2 CellSize() const;
    Engine::Vector2 CenterOf(GameLogic::Coordinate cell) const;
    CellGrid<Engine::Vector2> Centers() const;
    bool IsBelow(Engine::Vector2 point) const { return point.y() < BottomRight.y(); }

    /// A point outside the grid means the nearest cell on its edge.
    GameLogic::Coordinate CalculateCoordinateFromScreenPoint(Engine::Vector2 point) const;
    /// Another cell within a third of a cell of the point, so that a drop reaches a partner just across a border.
    /// `compareToThis` itself when there is none.
    GameLogic::Coordinate CalculateNearCoordinateFromScreenPoint(Engine::Vector2 point,
                                                                 GameLogic::Coordinate compareToThis) const;
    /// The safe area is the cell and a margin around it. `Coordinate::Invalid` has none.
    bool IsInsideCoordinateSafeArea(Engine::Vector2 point, GameLogic::Coordinate cell) const;
};

} // namespace Client
