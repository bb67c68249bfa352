/*
 * Turns pointer events on items and empty cells into requests to the board controller. A drag runs
 * from OnBeginDrag through OnDrag to EndDrag and ends in one MergeOrMoveAttempt; taps become an
 * action, a selection or a deselection. Nothing here moves an item in the model: the cells are
 * worked out from the pointer and the board decides.
 */
#include "client/board/controller/draggable.h"

#include <algorithm>

#include "client/board/board_links.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/ui/navigation/hud.h"

namespace Client {

using namespace Engine;

namespace {

EngineBoardController& Board() {
    return *EngineBoardController::Instance();
}

// An item can be pulled below the grid, as far as the inventory button.
Vector2 CalculateClampedPosition(Vector2 point, const BoardGeometry& grid) {
    // World y grows upwards. With a grid from y 900 down to 200 and the button's bottom at 50, a
    // point at 20 is raised to 50 and one at 950 is lowered to 900.
    const float bottom = Hud::Instance()->GetBottomPositionOfInventoryButton();
    return {std::clamp(point.x(), grid.TopLeft.x(), grid.BottomRight.x()),
            std::min(std::max(point.y(), bottom), grid.TopLeft.y())};
}

bool IsFirstTouchOrMouse(const PointerEvent& event) {
    // Ids of 0 and below pass; 1 and above, the further fingers, do not.
    return event.PointerId < 1;
}

} // namespace

void Draggable::OnBeginDrag(const PointerEvent&) {
    if (!_isMovable || !Board().DraggingStarts(_startCoordinate)) return;

    _isDragging = true;
    // Starting from the item's own cell lets the safe area hold it there until the pointer has
    // clearly left.
    _currentCoordinate = _startCoordinate;
    _lastPotentialNearCoordinate = Coordinate::Invalid;
    _dragSafeAreaEnabled = Board().IsItemUsingDragSafeArea(_startCoordinate);
    SetAsLastSibling(this);
    StoryFromBoard::ItemDragStarted();
}

void Draggable::OnDrag(const PointerEvent& event) {
    if (!_isDragging) return;

    const BoardGeometry grid = Board().ScreenGeometry();
    const Vector2 point = CalculateClampedPosition(event.Position, grid);
    SetWorldPosition(this, point);
    Board().ShowPossibleItemCanBeMovedToInventoryHighlight(Hud::Instance()->IsNearInventoryButton(point));

    // Inside the safe area of the current cell the target is kept, so that a small movement near a
    // border does not make it jump between two cells. Elsewhere the cells are worked out anew, and
    // the indicators are left alone if both came out the same.
    if (!_dragSafeAreaEnabled || !grid.IsInsideCoordinateSafeArea(point, _currentCoordinate)) {
        const bool isBelow = grid.IsBelow(point);
        const Coordinate cell = isBelow ? Coordinate::Invalid : grid.CalculateCoordinateFromScreenPoint(point);
        const Coordinate near =
            isBelow ? Coordinate::Invalid : grid.CalculateNearCoordinateFromScreenPoint(point, cell);
        if (cell == _currentCoordinate && near == _lastPotentialNearCoordinate) return;

        _currentCoordinate = cell;
        _lastPotentialNearCoordinate = near;
    }
    Board().ShowPossibleItemsCanBeMergedOrSunkOrConsumableIndicator(_startCoordinate, _currentCoordinate,
                                                                    _lastPotentialNearCoordinate);
}

void Draggable::EndDrag(std::optional<Vector2> pointerPosition) {
    // The flag is lowered before the board is called, so a second end of the same drag, whether
    // from CancelDrag or from the pointer, returns here.
    if (!std::exchange(_isDragging, false)) return;

    Coordinate target = Coordinate::Invalid;
    Coordinate near = Coordinate::Invalid;
    bool isNearInventoryButton = false;
    if (pointerPosition) {
        const BoardGeometry grid = Board().ScreenGeometry();
        const Vector2 point = CalculateClampedPosition(*pointerPosition, grid);
        near = _lastPotentialNearCoordinate;
        if (!grid.IsBelow(point)) {
            // The same safe area rule as in OnDrag, so the item lands in the cell that was
            // indicated.
            const bool staysInCell = _dragSafeAreaEnabled && grid.IsInsideCoordinateSafeArea(point, _currentCoordinate);
            target = staysInCell ? _currentCoordinate : grid.CalculateCoordinateFromScreenPoint(point);
            near = grid.CalculateNearCoordinateFromScreenPoint(point, target);
        }
        isNearInventoryButton = Hud::Instance()->IsNearInventoryButton(point);
    }

    Board().ShowPossibleItemCanBeMovedToInventoryHighlight(false);
    Board().MergeOrMoveAttempt(_startCoordinate, target, near, isNearInventoryButton);
    StoryFromBoard::ItemDragEnded();
}

void Actionable::OnPointerDown(const PointerEvent& event) {
    if (IsFirstTouchOrMouse(event)) _lastPointerDownTime = Time::Now();
}

void Actionable::OnPointerUp(const PointerEvent& event) {
    // The release that ends a drag is not a tap.
    if (!IsFirstTouchOrMouse(event) || event.Dragging) return;

    const GameLogic::Coordinate cell = Board().ScreenGeometry().CalculateCoordinateFromScreenPoint(event.Position);
    // A press shorter than AllowedClickDuration acts on the item; one of exactly that length or
    // longer selects it.
    if (static_cast<float>(Time::Now() - _lastPointerDownTime) < AllowedClickDuration) {
        Board().ActionAttempt(cell);
    } else {
        Board().SelectionAttempt(cell);
    }
}

void EmptyCellTaps::OnPointerClick(const PointerEvent& event) {
    if (!IsFirstTouchOrMouse(event) || event.Dragging) return;

    Board().DeselectionAttempt(Board().ScreenGeometry().CalculateCoordinateFromScreenPoint(event.Position));
}

} // namespace Client
