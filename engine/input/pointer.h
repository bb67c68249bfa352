// What an item or a component implements to hear from the mouse or a finger.
//
// A press hits the topmost hit target under it. Each kind of event then goes to the nearest object, from that one
// upwards, that has a handler of the kind. When a drag goes to another object than the press did (a button inside a
// scroll view), the press ends there and then: the button gets `OnPointerUp` with `Dragging` set, and no click.
#pragma once

#include "engine/scene/geometry.h"

namespace Engine {

constexpr int MousePointerId = -1;

/// Positions are in screen coordinates.
struct PointerEvent {
    /// `MousePointerId`, or the number of the finger, from 0.
    int PointerId = MousePointerId;
    Vector2 Position;
    Vector2 PressPosition;
    /// The movement since the previous event.
    Vector2 Delta;
    /// The press has moved past the drag threshold, and something handles the drag.
    bool Dragging = false;
};

class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) {}
    virtual void OnPointerUp(const PointerEvent& event) {}
    /// After `OnPointerUp`, when released over the pressed object; also at the end of a drag of that same object.
    virtual void OnPointerClick(const PointerEvent& event) {}

protected:
    ~IPointerHandler() = default;
};

class IDragHandler {
public:
    /// Whether it takes a drag that sets out along `direction`, once the press has moved past the drag threshold. An
    /// object takes a drag when all its handlers do; one that leaves it passes it on to the nearest object above that
    /// takes it, and keeps it when none does.
    virtual bool TakesDrag(Vector2 direction) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnEndDrag(const PointerEvent& event) {}

protected:
    ~IDragHandler() = default;
};

/// Told when the pointer comes over the object or anything below it, and when it leaves.
class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) {}
    virtual void OnPointerExit(const PointerEvent& event) {}

protected:
    ~IHoverHandler() = default;
};

class IWheelHandler {
public:
    /// `Delta` is in notches of the wheel, positive away from the user and to the left.
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~IWheelHandler() = default;
};

} // namespace Engine
