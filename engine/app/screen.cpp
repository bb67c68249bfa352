/*
 * Keeps one canvas centred in the window, sized in design units and scaled to fit. `Create` stores
 * it in a service and ties `Fit` to the window's width, height and display; a new match also
 * refits. `Fit` raises `Changed` last, and the getters read the canvas itself, so listeners find
 * the new values.
 */
#include "engine/app/screen.h"

#include <QQuickWindow>

#include "engine/app/service.h"
#include "engine/frame/guard.h"
#include "engine/scene/ref.h"

namespace Engine::Screen {
namespace {

struct ScreenState {
    Ref<QQuickItem> Canvas{PropertyName{"the application's canvas"}};
    Match Matched = Match::Width;
    Vantor::Event<> Changed;
};

void Fit() {
    auto& state = Service<ScreenState>();
    QQuickItem& canvas = *state.Canvas;
    const QSizeF window = canvas.parentItem()->size();
    // An empty size would divide by zero or scale the canvas to nothing; the last fit stays
    // instead.
    if (window.isEmpty()) return;

    // A window of 1200 by 900 has an aspect of 1.33, held to 0.75. Matched by width, the canvas is
    // 1080 by 1440 at a scale of 0.625, so it covers 675 by 900 and leaves 525 spare.
    const qreal aspect = std::clamp<qreal>(window.width() / window.height(), NarrowestAspect, WidestAspect);
    const QSizeF size = state.Matched == Match::Width ? QSizeF(DesignWidth, DesignWidth / aspect)
                                                      : QSizeF(DesignHeight * aspect, DesignHeight);
    const qreal scale = std::min(window.width() / size.width(), window.height() / size.height());
    const QSizeF spare = window - size * scale;

    // Scaled about its centre, which is the pivot that top-level objects are placed from.
    canvas.setSize(size);
    canvas.setScale(scale);
    canvas.setPosition({(window.width() - size.width()) / 2, (window.height() - size.height()) / 2});
    // Less than one unit to spare is taken for rounding and needs no clipping.
    canvas.setClip(spare.width() >= 1 || spare.height() >= 1);
    Guarded([&] { state.Changed.Invoke(); });
}

} // namespace

QQuickItem* Canvas() {
    return &*Service<ScreenState>().Canvas;
}

bool HasCanvas() {
    return Service<ScreenState>().Canvas.Get() != nullptr;
}

float Width() {
    return static_cast<float>(Canvas()->width());
}

float Height() {
    return static_cast<float>(Canvas()->height());
}

float Aspect() {
    return Width() / Height();
}

float PixelsPerUnit() {
    return static_cast<float>(Canvas()->scale() * Canvas()->window()->effectiveDevicePixelRatio());
}

void SetMatch(Match match) {
    if (std::exchange(Service<ScreenState>().Matched, match) != match) Fit();
}

Vantor::Event<>& Changed() {
    return Service<ScreenState>().Changed;
}

void Create(QQuickItem& windowRoot) {
    auto* canvas = new QQuickItem(&windowRoot);
    canvas->setObjectName("Canvas");
    Service<ScreenState>().Canvas = canvas;

    QObject::connect(&windowRoot, &QQuickItem::widthChanged, canvas, Fit);
    QObject::connect(&windowRoot, &QQuickItem::heightChanged, canvas, Fit);
    // Another display may have another pixel ratio, which changes `PixelsPerUnit` though the
    // window keeps its size.
    QObject::connect(windowRoot.window(), &QWindow::screenChanged, canvas, Fit);
    Fit();
}

} // namespace Engine::Screen
