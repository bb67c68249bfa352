#include "engine/input/input.h"

#include "engine/app/screen.h"
#include "engine/app/service.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// The point is in the window's coordinates, so that each item maps it once. Whether an item handles the pointer is
// asked last, and only of the items under the point: it looks through all of their components.
QQuickItem* HitTestBelow(QQuickItem& item, QPointF inWindow) {
    // A scale of nothing hides all that is below, and leaves the point nowhere in it.
    if (!item.isVisible() || item.scale() == 0) return nullptr;
    const SceneObject* record = SceneObject::Find(item);
    if (record && record->IgnoresPointer) return nullptr;

    const auto under = [&] { return item.contains(item.mapFromScene(inWindow)); };
    if (item.clip() && !under()) return nullptr;

    QList<QQuickItem*> children = item.childItems();
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z)) {
        std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
    }
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* hit = HitTestBelow(**child, inWindow)) return hit;
    }
    const bool sized = item.width() > 0 && item.height() > 0;
    return sized && under() && IsHitTarget(&item) ? &item : nullptr;
}

} // namespace

void SetHitTarget(ObjectArg object, bool hitTarget) {
    SceneObject::Of(*object).HitTarget = hitTarget;
}

bool IsHitTarget(ObjectArg object) {
    const SceneObject* record = SceneObject::Find(*object);
    if (record && record->HitTarget) return *record->HitTarget;
    return HandlesPointer(*object) || TakesInputFromQt(*object);
}

void SetIgnoresPointer(ObjectArg object, bool ignores) {
    SceneObject::Of(*object).IgnoresPointer = ignores;
}

bool Input::BackKeyPressed() {
    return Service<PointerDispatcher>().BackKeyPressed();
}

bool Input::MultiTouchEnabled() {
    return Service<PointerDispatcher>().MultiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    Service<PointerDispatcher>().MultiTouchEnabled = enabled;
}

std::vector<PointerEvent> Input::PressedPointers() {
    return Service<PointerDispatcher>().PressedPointers();
}

QQuickItem* Input::HitAtPress(int pointerId) {
    return Service<PointerDispatcher>().HitAtPress(pointerId);
}

QQuickItem* Input::HitTest(Vector2 point) {
    QQuickItem& canvas = *Screen::Canvas();
    return HitTestBelow(canvas, canvas.mapToScene(WorldToItem(&canvas, point)));
}

} // namespace Engine
