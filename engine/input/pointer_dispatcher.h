// Turns the window's mouse, touch and key events into the calls of pointer.h. A press on one of Qt's own interactive
// items (a text field, a web view) is left to Qt.
#pragma once

#include <memory>
#include <vector>

#include "engine/input/pointer.h"

class QEvent;
class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

namespace Engine {

/// True when the item or one of its running components implements an interface of pointer.h.
bool HandlesPointer(QQuickItem& item);
/// True for Qt's own interactive items.
bool TakesInputFromQt(QQuickItem& item);

class PointerDispatcher {
public:
    /// True when the event was used up, and Qt must not deliver it.
    bool Handle(QEvent& event);
    /// Ends every press without a click.
    void CancelPresses();

    void BeginFrame() { _backKeyPressed = std::exchange(_backKeyQueued, false); }
    bool BackKeyPressed() const { return _backKeyPressed; }
    std::vector<PointerEvent> PressedPointers() const;
    /// What the pointer hit when it went down; null when it hit nothing, is not down or that object is gone.
    QQuickItem* HitAtPress(int pointerId) const;

    bool MultiTouchEnabled = true;

private:
    /// The mouse or one finger, from going down to coming up.
    struct Press {
        /// Qt's number for the finger, or `MousePointerId`.
        int Source;
        PointerEvent Event;
        Ref<QQuickItem> Pressed;
        Ref<QQuickItem> Dragged;
        Ref<QQuickItem> Hit;
    };

    bool HandleMouse(const QMouseEvent& event);
    bool HandleTouch(const QTouchEvent& event);
    bool HandleWheel(const QWheelEvent& event);

    // Each event is hit-tested once, by the caller, at its position.
    bool Down(int source, Vector2 position, QQuickItem* hit);
    void Move(Press& press, Vector2 position);
    void Up(Press& press, bool mayClick, QQuickItem* hit);
    void Hover(QQuickItem* hit, const PointerEvent& event);

    Press* Find(int source) const;
    int FreeFingerId() const;

    std::vector<std::unique_ptr<Press>> _presses;
    RefList<QQuickItem> _hovered;
    /// The current mouse press, or series of touches, began on an item of Qt's.
    bool _leftToQt = false;
    bool _backKeyQueued = false;
    bool _backKeyPressed = false;
};

} // namespace Engine
