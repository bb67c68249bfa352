/*
 * Converts between cells and points in a space where y grows upwards while rows count downwards,
 * so the vertical direction is turned round in each conversion. Points are first expressed as
 * fractions of the grid and then clamped to a lane, which gives even points outside the grid a
 * cell.
 */
#include "client/board/controller/board_geometry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Client {

using Engine::Vector2;
using GameLogic::Coordinate;
using VisualBoardConstants::VisibleSize;

namespace {

// In cells.
constexpr float NearReach = 1.0f / 3;
constexpr float SafeAreaMargin = 0.15f;

// With 7 lanes, a fraction of 0.5 gives floor(3.5), lane 3. A fraction of 1 would give 7 and is
// clamped to 6; a negative one ends in lane 0.
int32_t LaneAt(float fraction, int32_t lanes) {
    return static_cast<int32_t>(std::clamp(std::floor(fraction * lanes), 0.0f, lanes - 1.0f));
}

} // namespace

std::size_t IndexOfCell(Coordinate cell) {
    if (!VisibleSize.Contains(cell)) throw std::out_of_range("The board has no cell " + cell.ToString());
    return cell.X + cell.Y * VisibleSize.Width;
}

Vector2 BoardGeometry::CellSize() const {
    return {(BottomRight.x() - TopLeft.x()) / VisibleSize.Width, (TopLeft.y() - BottomRight.y()) / VisibleSize.Height};
}

Vector2 BoardGeometry::CenterOf(Coordinate cell) const {
    return TopLeft + CellSize() * Vector2(cell.X + 0.5f, -(cell.Y + 0.5f));
}

CellGrid<Vector2> BoardGeometry::Centers() const {
    CellGrid<Vector2> centers;
    for (const Coordinate cell : AllCells) centers[cell] = CenterOf(cell);
    return centers;
}

Coordinate BoardGeometry::CalculateCoordinateFromScreenPoint(Vector2 point) const {
    // Both vertical differences are negative below the top edge, so their quotient runs from 0 at
    // the top to 1 at the bottom, like the rows.
    const Vector2 fraction = (point - TopLeft) / (BottomRight - TopLeft);
    return {LaneAt(fraction.x(), VisibleSize.Width), LaneAt(fraction.y(), VisibleSize.Height)};
}

Coordinate BoardGeometry::CalculateNearCoordinateFromScreenPoint(Vector2 point, Coordinate compareToThis) const {
    std::vector<Coordinate> candidates;
    for (const Vector2 direction : {Vector2(0, 1), Vector2(1, 0), Vector2(0, -1), Vector2(-1, 0)}) {
        const Coordinate probed = CalculateCoordinateFromScreenPoint(point + direction * CellSize() * NearReach);
        if (probed != compareToThis) candidates.push_back(probed);
    }
    // For a point inside compareToThis at most two probes leave it, one per axis, since a third of
    // a cell cannot cross both opposite borders. Probes beyond the board are clamped back.
    if (candidates.empty()) return compareToThis;
    if (candidates.size() == 1) return candidates[0];

    const auto distanceTo = [&](Coordinate cell) { return point.distanceToPoint(CenterOf(cell)); };
    return distanceTo(candidates[0]) < distanceTo(candidates[1]) ? candidates[0] : candidates[1];
}

bool BoardGeometry::IsInsideCoordinateSafeArea(Vector2 point, Coordinate cell) const {
    if (cell.IsInvalid()) return false;

    const Vector2 offset = point - CenterOf(cell);
    // The reach is 0.65 of a cell from the centre: 65 units either way for a cell 100 wide.
    const Vector2 reach = CellSize() * (0.5f + SafeAreaMargin);
    return std::abs(offset.x()) <= reach.x() && std::abs(offset.y()) <= reach.y();
}

} // namespace Client
