#include "engine/graphics/graphic.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <algorithm>

#include "engine/app/screen.h"
#include "engine/app/service.h"
#include "engine/frame/guard.h"
#include "engine/graphics/picture_cache.h"
#include "engine/scene/lookup.h"

namespace Engine {
namespace {

// One listener for all graphics, as thousands of subscriptions would make each new one slower.
struct ScreenWatcher {
    Vantor::Subscription Token = Screen::Changed().Subscribe([] {
        for (Graphic* graphic : FindAllInScene<Graphic>(Search::All)) graphic->Repaint();
    });
};

} // namespace

Graphic::Graphic(QQuickItem* parent) : QQuickItem(parent) {
    Service<ScreenWatcher>();
    setFlag(ItemHasContents);
    connect(this, &Graphic::lookChanged, this, &Graphic::Repaint);
    polish();
}

Graphic::~Graphic() {
    if (!_images.empty()) NoteImagesLetGo();
}

void Graphic::SetColor(const QColor& color) {
    if (color == _color) return;

    if (std::exchange(_color, color).rgb() != color.rgb()) Repaint();
    update();
    Q_EMIT colorChanged();
}

void Graphic::SetAlpha(qreal alpha) {
    QColor faded = _color;
    faded.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    SetColor(faded);
}

void Graphic::Repaint() {
    _stale = true;
    if (!isVisible()) return;

    polish();
    // Marked now, while the game steps its frame: an item first marked while the window polishes asks the window for
    // a second frame, which would draw nothing.
    update();
}

void Graphic::updatePolish() {
    if (!isVisible() || !std::exchange(_stale, false)) return;

    _images.clear();
    Guarded([&] { Compose(_images, Screen::PixelsPerUnit() * _resolution); });
    _drawnRect = {};
    for (const PlacedImage& placed : _images) _drawnRect |= placed.Transform.mapRect(placed.Rect);
    update();
}

void Graphic::SetCulled(bool culled) {
    if (culled == _culled) return;

    _culled = culled;
    update();
}

QSGNode* Graphic::updatePaintNode(QSGNode* root, UpdatePaintNodeData*) {
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    if (_culled && software) {
        if (root) {
            if (QSGNode* parent = root->parent()) parent->removeChildNode(root);
            _asideNode.reset(root);
        }
        return nullptr;
    }
    if (!root && _asideNode) root = _asideNode.release();
    return UpdateImageNodes(root, *window(), _images, Alpha(), MayCover());
}

void Graphic::releaseResources() {
    QQuickItem::releaseResources();
    _asideNode.reset();
}

bool Graphic::MayCover() const {
    for (const QQuickItem* up = parentItem(); up; up = up->parentItem()) {
        const auto* graphic = qobject_cast<const Graphic*>(up);
        if (graphic && !graphic->_coversContent) return false;
    }
    return true;
}

void Graphic::geometryChange(const QRectF& geometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(geometry, oldGeometry);
    if (geometry.size() != oldGeometry.size()) Repaint();
}

void Graphic::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // The node set aside belongs to the window that the graphic leaves.
    if (change == ItemSceneChange) _asideNode.reset();
    if (change != ItemVisibleHasChanged) return;
    if (data.boolValue) {
        if (_stale) polish();
        return;
    }
    // A hidden graphic lets go of its images, and its node of their copies: popups that are kept and views that wait in
    // a pool would otherwise hold on to every picture that they ever showed, past what the cache of pictures keeps.
    // Shown again, it composes them anew before the frame is drawn, mostly from that cache.
    _asideNode.reset();
    if (_images.empty()) return;
    _images = {};
    _drawnRect = {};
    _stale = true;
    NoteImagesLetGo();
    update();
}

} // namespace Engine
