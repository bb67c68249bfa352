/*
 * Routes each window event to handlers on scene items and tells the caller whether Qt may still
 * have it. A press is hit-tested and stored as a `Press` holding its receivers; moves turn it into
 * a drag past the threshold, and the release removes it and decides on the click. Receivers are
 * found by climbing from the hit item through its parents. `_leftToQt` is set when a press or a
 * touch series begins, and sends what follows the same way.
 */
#include "engine/input/pointer_dispatcher.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <algorithm>

#include "engine/app/screen.h"
#include "engine/frame/guard.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

/// Qt counts a wheel's turn in eighths of a degree.
constexpr float AngleOfWheelNotch = 120;

template <class Handler>
std::vector<Handler*> HandlersOf(QQuickItem& item) {
    std::vector<Handler*> handlers = GetComponents<Handler>(&item);
    // A handler that is not a `Component`, such as an item implementing the interface itself, has
    // no enabled state and stays in the list.
    std::erase_if(handlers, [](Handler* handler) {
        const auto* component = dynamic_cast<Component*>(handler);
        return component && !component->IsActiveAndEnabled();
    });
    return handlers;
}

// The search begins at the item itself and climbs through its parents; null goes in and comes out
// as null.
template <class Handler>
QQuickItem* NearestWith(QQuickItem* item) {
    while (item && HandlersOf<Handler>(*item).empty()) item = item->parentItem();
    return item;
}

template <class Handler>
void Send(QQuickItem* item, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    // Visibility is checked at each call, so an object hidden in the middle of a press hears
    // nothing more of it, not even the release.
    if (!item || !item->isVisible()) return;
    for (Handler* handler : HandlersOf<Handler>(*item)) Guarded([&] { (handler->*callback)(event); });
}

/// A disabled item swallows a press without hearing of it.
QQuickItem* IfEnabled(QQuickItem* item) {
    return item && item->isEnabled() ? item : nullptr;
}

/// The object that a drag setting out along `direction` goes to, from the nearest drag handler under the press up.
QQuickItem* DragTaker(QQuickItem* nearest, Vector2 direction) {
    const auto takes = [&](QQuickItem& item) {
        return std::ranges::all_of(HandlersOf<IDragHandler>(item),
                                   [&](const IDragHandler* handler) { return handler->TakesDrag(direction); });
    };
    // A disabled taker ends the climb, and the drag then falls back to `nearest`.
    for (QQuickItem* item = nearest; item; item = IfEnabled(NearestWith<IDragHandler>(item->parentItem()))) {
        if (takes(*item)) return item;
    }
    return nearest;
}

Vector2 ScreenPoint(QPointF inWindow) {
    return ItemToWorld(Screen::Canvas(), Screen::Canvas()->mapFromScene(inWindow));
}

// An item that takes Qt's input but also has a handler of ours counts as ours.
bool BelongsToQt(QQuickItem* hit) {
    return hit && TakesInputFromQt(*hit) && !HandlesPointer(*hit);
}

} // namespace

bool HandlesPointer(QQuickItem& item) {
    bool handles = false;
    // One pass over the components: the hit test asks this of every item under the pointer.
    Detail::VisitComponents(&item, Detail::Scope::Self, Search::All, [&](QObject* candidate) {
        const bool handler = dynamic_cast<IPointerHandler*>(candidate) || dynamic_cast<IDragHandler*>(candidate) ||
                             dynamic_cast<IHoverHandler*>(candidate) || dynamic_cast<IWheelHandler*>(candidate);
        const auto* component = dynamic_cast<Component*>(candidate);
        // Each candidate overwrites `handles`, so a true has to end the visit, or a later
        // component would reset it.
        return handles = handler && (!component || component->IsActiveAndEnabled());
    });
    return handles;
}

bool TakesInputFromQt(QQuickItem& item) {
    // A plain text accepts presses only for the sake of its links, which the engine's labels find by themselves.
    return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && item.isEnabled() && !item.inherits("QQuickText");
}

bool PointerDispatcher::Handle(QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: return HandleMouse(static_cast<QMouseEvent&>(event));
        // A double click starts no press here; it goes to the same side as the press before it.
        case QEvent::MouseButtonDblClick: return !_leftToQt;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: return HandleTouch(static_cast<QTouchEvent&>(event));
        case QEvent::TouchCancel: CancelPresses(); return false;
        case QEvent::Wheel: return HandleWheel(static_cast<QWheelEvent&>(event));
        // With nothing hit, each hovered object hears its exit.
        case QEvent::Leave: Hover(nullptr, {}); return false;
        case QEvent::KeyPress: {
            const auto& key = static_cast<QKeyEvent&>(event);
            if (key.key() != Qt::Key_Escape && key.key() != Qt::Key_Back) return false;
            // Holding the key queues it once, though its repeats are used up as well. `BeginFrame`
            // moves the flag on, so two presses within a frame count as one.
            _backKeyQueued |= !key.isAutoRepeat();
            return true;
        }
        default: return false;
    }
}

bool PointerDispatcher::HandleMouse(const QMouseEvent& event) {
    const Vector2 position = ScreenPoint(event.position());
    Press* press = Find(MousePointerId);

    if (event.type() == QEvent::MouseMove) {
        // While the button is held, what lies under the pointer is not looked for at each move: a drag across the map
        // would test the whole scene every time. The release brings the hovering up to date.
        if (!press) {
            // A press left to Qt has no `Press`, so its moves come here too and go on to Qt.
            Hover(Input::HitTest(position), {.Position = position});
            return false;
        }
        Move(*press, position);
        return true;
    }
    QQuickItem* hit = Input::HitTest(position);
    // Other buttons never start or end a press; they are merely kept from what lies under the
    // pointer, unless that is Qt's.
    if (event.button() != Qt::LeftButton) return !BelongsToQt(hit);

    if (event.type() == QEvent::MouseButtonPress) {
        // The release of the previous press went to another window.
        if (press) Up(*press, false, nullptr);
        _leftToQt = !Down(MousePointerId, position, hit);
    } else if (press) {
        // The release may be at a new position, which can still begin a drag. Moving first lets
        // `Up` see the final position and `Dragging`.
        Move(*press, position);
        Up(*press, true, hit);
        Hover(hit, {.Position = position});
    }
    return !_leftToQt;
}

bool PointerDispatcher::HandleTouch(const QTouchEvent& event) {
    // The first finger of a series is looked for once, to know whose it is and what it presses.
    QQuickItem* firstHit = nullptr;
    if (event.type() == QEvent::TouchBegin) {
        firstHit = Input::HitTest(ScreenPoint(event.points().front().position()));
        // Set by the first finger alone, so later fingers of the series go to the same side
        // whatever they touch.
        _leftToQt = BelongsToQt(firstHit);
    }
    if (_leftToQt) return false;

    for (const QEventPoint& point : event.points()) {
        const Vector2 position = ScreenPoint(point.position());
        const bool first = firstHit && &point == &event.points().front();
        // A finger turned away here gets no `Press`, so its later moves and its release find
        // nothing and are dropped.
        if (point.state() == QEventPoint::Pressed) {
            if (MultiTouchEnabled || _presses.empty())
                Down(point.id(), position, first ? firstHit : Input::HitTest(position));
        } else if (Press* press = Find(point.id()); press && point.state() != QEventPoint::Stationary) {
            Move(*press, position);
            if (point.state() == QEventPoint::Released) Up(*press, true, Input::HitTest(position));
        }
    }
    return true;
}

bool PointerDispatcher::HandleWheel(const QWheelEvent& event) {
    const Vector2 position = ScreenPoint(event.position());
    QQuickItem* hit = Input::HitTest(position);
    QQuickItem* target = NearestWith<IWheelHandler>(hit);
    // Without a wheel handler the turn is still used up, except over an item of Qt's.
    if (!target) return !BelongsToQt(hit);

    // A disabled target swallows the turn. An angle delta of (0, -60) arrives as (0, -0.5), half a
    // notch.
    Send(IfEnabled(target), &IWheelHandler::OnWheel,
         {.Position = position, .Delta = Vector2(event.angleDelta()) / AngleOfWheelNotch});
    return true;
}

bool PointerDispatcher::Down(int source, Vector2 position, QQuickItem* hit) {
    if (BelongsToQt(hit)) return false;

    // A press elsewhere ends the editing of a text.
    QQuickItem* focused = Screen::Canvas()->window()->activeFocusItem();
    if (focused && focused != hit && TakesInputFromQt(*focused)) focused->setFocus(false);

    const int id = source == MousePointerId ? MousePointerId : FreeFingerId();
    // The press is stored before `OnPointerDown` is sent, so a handler that asks for the pressed
    // pointers finds it. Being on the heap, it keeps its address when the list grows.
    const Press& press = *_presses.emplace_back(new Press{
        .Source = source,
        .Event = {.PointerId = id, .Position = position, .PressPosition = position},
        .Pressed = IfEnabled(NearestWith<IPointerHandler>(hit)),
        .Dragged = IfEnabled(NearestWith<IDragHandler>(hit)),
        .Hit = hit,
    });
    Send(press.Pressed, &IPointerHandler::OnPointerDown, press.Event);
    return true;
}

void PointerDispatcher::Move(Press& press, Vector2 position) {
    PointerEvent& event = press.Event;
    if (position == event.Position) return;
    event.Delta = position - std::exchange(event.Position, position);
    // Without a drag handler `Dragging` stays false, so a press may wander any distance and still
    // click.
    if (!press.Dragged) return;

    if (!event.Dragging) {
        // The distance is the straight line from the press, not the path travelled. Pressed at
        // (100, 100), a move to (110, 100) waits, and one on to (116, 100) reaches 16 and begins
        // the drag.
        if (position.distanceToPoint(event.PressPosition) < Input::DragThreshold) return;
        event.Dragging = true;
        // The direction is the whole way from the press, steadier than the last `Delta`. The taker
        // is chosen once and keeps the drag to its end.
        press.Dragged = DragTaker(press.Dragged, position - event.PressPosition);
        Send(press.Dragged, &IDragHandler::OnBeginDrag, event);
        // Clearing `Pressed` keeps `Up` from sending a second `OnPointerUp` or a click.
        if (press.Pressed != press.Dragged)
            Send(std::exchange(press.Pressed, nullptr), &IPointerHandler::OnPointerUp, event);
    }
    // The move that begins a drag also sends `OnDrag`, with the last step alone as `Delta`: (6, 0)
    // in the example above, not (16, 0).
    Send(press.Dragged, &IDragHandler::OnDrag, event);
}

void PointerDispatcher::Up(Press& ending, bool mayClick, QQuickItem* hit) {
    // A copy, because the erasing below destroys what `ending` refers to. Removing the press
    // before any handler runs means that handlers already see the pointer as up.
    const Press press = ending;
    std::erase_if(_presses, [&](const auto& candidate) { return candidate->Source == press.Source; });

    // Decided before `OnPointerUp`, whose handlers may change the scene. A release over any child
    // whose nearest handler is the pressed object counts, such as a label inside a button.
    const bool clicked = mayClick && NearestWith<IPointerHandler>(hit) == press.Pressed;
    Send(press.Pressed, &IPointerHandler::OnPointerUp, press.Event);
    // Enabled is asked again, since `OnPointerUp` may have disabled the object.
    if (clicked) Send(IfEnabled(press.Pressed), &IPointerHandler::OnPointerClick, press.Event);
    if (press.Event.Dragging) Send(press.Dragged, &IDragHandler::OnEndDrag, press.Event);
}

// Newest first. Each `Up` removes its press, which is what ends the loop.
void PointerDispatcher::CancelPresses() {
    while (!_presses.empty()) Up(*_presses.back(), false, nullptr);
}

void PointerDispatcher::Hover(QQuickItem* hit, const PointerEvent& event) {
    RefList<QQuickItem> hovered;
    for (QQuickItem* item = NearestWith<IHoverHandler>(hit); item;
         item = NearestWith<IHoverHandler>(item->parentItem())) {
        hovered.emplace_back(item);
    }
    // The new list is in place before anyone is told, and the loops run over local copies, so a
    // handler that causes another `Hover` does not disturb them.
    const RefList<QQuickItem> previous = std::exchange(_hovered, hovered);

    const auto holds = [](const RefList<QQuickItem>& list, QQuickItem* item) {
        return std::ranges::find(list, item, &Ref<QQuickItem>::Get) != list.end();
    };
    // Only the differences are told. Going from one button to another in the same panel, the panel
    // is in both lists and hears nothing. An object that is gone is null here, and `Send` skips
    // it.
    for (QQuickItem* item : previous) {
        if (!holds(hovered, item)) Send(item, &IHoverHandler::OnPointerExit, event);
    }
    for (QQuickItem* item : hovered) {
        if (!holds(previous, item)) Send(item, &IHoverHandler::OnPointerEnter, event);
    }
}

QQuickItem* PointerDispatcher::HitAtPress(int pointerId) const {
    // Searches by the id that handlers see; `Find` searches by Qt's number for the finger.
    const auto found =
        std::ranges::find_if(_presses, [&](const auto& press) { return press->Event.PointerId == pointerId; });
    return found == _presses.end() ? nullptr : (*found)->Hit.Get();
}

std::vector<PointerEvent> PointerDispatcher::PressedPointers() const {
    std::vector<PointerEvent> events;
    // Presses are appended as they begin, which gives the order from oldest to newest.
    for (const auto& press : _presses) events.push_back(press->Event);
    return events;
}

PointerDispatcher::Press* PointerDispatcher::Find(int source) const {
    const auto found = std::ranges::find(_presses, source, &Press::Source);
    return found == _presses.end() ? nullptr : found->get();
}

// The lowest number not in use: with 0, 1 and 2 down, lifting 1 makes the next finger 1 again. The
// mouse's -1 never collides.
int PointerDispatcher::FreeFingerId() const {
    int id = 0;
    while (std::ranges::any_of(_presses, [&](const auto& press) { return press->Event.PointerId == id; })) ++id;
    return id;
}

} // namespace Engine
