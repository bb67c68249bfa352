// The pointer handlers of an item view. They only tell the board controller what the player asks for.
#pragma once

#include <optional>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "logic/board/coordinate.h"

namespace Client {

class Draggable : public Engine::Component, public Engine::IDragHandler {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(bool, isMovable, true)

public:
    using Coordinate = GameLogic::Coordinate;

    /// The cell of the item that the view shows.
    void SetStartCoordinate(Coordinate cell) { _startCoordinate = cell; }
    /// Without a position the item returns to its cell, and the rest of the gesture is ignored.
    void EndDrag(std::optional<Engine::Vector2> pointerPosition);

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override { EndDrag(event.Position); }

private:
    Coordinate _startCoordinate = Coordinate::Invalid;
    /// The cell under the pointer, or the one whose safe area it has not left yet.
    Coordinate _currentCoordinate = Coordinate::Invalid;
    Coordinate _lastPotentialNearCoordinate = Coordinate::Invalid;
    bool _dragSafeAreaEnabled = false;
    bool _isDragging = false;
};

/// A short press acts, a long one only selects.
class Actionable : public Engine::Component, public Engine::IPointerHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float AllowedClickDuration = 0.25f;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    double _lastPointerDownTime = 0;
};

/// On the grid, under the item views: a tap on a cell that holds no item ends the selection.
class EmptyCellTaps : public Engine::Component, public Engine::IPointerHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
};

} // namespace Client
