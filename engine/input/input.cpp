#include "engine/input/input.h"

#include "engine/app/screen.h"
#include "engine/app/service.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

QQuickItem* HitTestBelow(QQuickItem& item, Vector2 point) {
    const SceneObject* record = SceneObject::Find(item);
    if (!item.isVisible() || (record && record->IgnoresPointer)) return nullptr;
    if (item.clip() && !ContainsWorldPoint(&item, point)) return nullptr;

    QList<QQuickItem*> children = item.childItems();
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z)) {
        std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
    }
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* hit = HitTestBelow(**child, point)) return hit;
    }
    return IsHitTarget(&item) && ContainsWorldPoint(&item, point) ? &item : nullptr;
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

QQuickItem* Input::HitTest(Vector2 point) {
    return HitTestBelow(*Screen::Canvas(), point);
}

} // namespace Engine
