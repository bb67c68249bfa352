/*
 * Boils every reported motion down to one shared value, the real time of the last quick step,
 * which `IsQuick` compares with the time it is given. `ItemStep` takes an item's corners and
 * opacity before and after a change and hands the differences to `NoteStep`, which drops slow
 * ones; `NoteJump` skips that test. Both end in `NoteQuick`, which ignores items outside their
 * window.
 */
#include "engine/frame/visible_motion.h"

#include <QLineF>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <limits>

#include "engine/app/service.h"
#include "engine/frame/frame_clock.h"
#include "engine/graphics/graphic.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

struct LastQuickStep {
    // Infinitely long ago, so `IsQuick` is false until a first quick step is noted.
    double At = -std::numeric_limits<double>::infinity();
};

bool IsInWindow(const QQuickItem& item) {
    const QQuickWindow* window = item.window();
    if (!window || !item.isVisible()) return false;
    // An item without width or height intersects nothing, so its steps do not count.
    return item.mapRectToScene(item.boundingRect()).intersects(QRectF(QPointF(), window->size()));
}

void NoteQuick(const QQuickItem& item) {
    if (IsInWindow(item)) Service<LastQuickStep>().At = Time::RealNow();
}

QQuickItem* ItemOf(QObject* itemOrComponent) {
    if (const auto* component = qobject_cast<Component*>(itemOrComponent)) return component->Object();
    return qobject_cast<QQuickItem*>(itemOrComponent);
}

qreal OpacityOf(const QQuickItem& item) {
    const auto* graphic = qobject_cast<const Graphic*>(&item);
    return item.opacity() * (graphic ? graphic->Alpha() : 1);
}

} // namespace

double VisibleMotion::PixelsPerUnit(const QQuickItem& item) {
    return QLineF(item.mapToScene(QPointF(0, 0)), item.mapToScene(QPointF(1, 0))).length();
}

void VisibleMotion::NoteStep(const QQuickItem& item, double pixels, double fade) {
    const double seconds = Time::RealDelta();
    // With no time passed both limits below would be zero, and even a step of nothing would count
    // as quick.
    if (seconds <= 0) return;
    // Either limit reached is enough: in a frame of 0.02 seconds, 0.2 pixels or a fade of 0.02.
    if (pixels < QuickPixelsPerSecond * seconds && fade < QuickFadePerSecond * seconds) return;

    NoteQuick(item);
}

void VisibleMotion::NoteJump(const QQuickItem& item) {
    NoteQuick(item);
}

bool VisibleMotion::IsQuick(double now) {
    return now - Service<LastQuickStep>().At < HoldSeconds;
}

VisibleMotion::ItemStep::ItemStep(QObject* itemOrComponent) : _item(ItemOf(itemOrComponent)) {
    if (!_item) return;
    _corners = CornersOf(*_item);
    _opacity = OpacityOf(*_item);
}

// Corners rather than bounds: the bounds of a turning square stand almost still where its corners pass their edges.
VisibleMotion::ItemStep::Corners VisibleMotion::ItemStep::CornersOf(const QQuickItem& item) {
    const QTransform toWindow = item.itemTransform(nullptr, nullptr);
    const QRectF rect = item.boundingRect();
    return {toWindow.map(rect.topLeft()), toWindow.map(rect.topRight()), toWindow.map(rect.bottomLeft()),
            toWindow.map(rect.bottomRight())};
}

void VisibleMotion::ItemStep::Note() const {
    if (!_item) return;

    const Corners corners = CornersOf(*_item);
    double pixels = 0;
    for (size_t i = 0; i < corners.size(); ++i) pixels = std::max(pixels, QLineF(_corners[i], corners[i]).length());
    NoteStep(*_item, pixels, std::abs(OpacityOf(*_item) - _opacity));
}

} // namespace Engine
