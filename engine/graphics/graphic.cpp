#include "engine/graphics/graphic.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>
#include <map>

#include "engine/app/screen.h"
#include "engine/app/service.h"
#include "engine/frame/guard.h"
#include "engine/scene/lookup.h"

namespace Engine {
namespace {

// Nodes own the textures, so that these are released on the render thread; this only finds one that is in use.
std::shared_ptr<QSGTexture> SharedTexture(QQuickWindow& window, const QImage& image) {
    static std::map<std::pair<QQuickWindow*, qint64>, std::weak_ptr<QSGTexture>> textures;

    const std::pair key(&window, image.cacheKey());
    if (const auto found = textures.find(key); found != textures.end()) {
        if (auto texture = found->second.lock()) return texture;
    }

    std::erase_if(textures, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<QSGTexture> texture(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    textures[key] = texture;
    return texture;
}

// Every setter marks the node's area for redrawing, so each is called only for a real change.
class PlacedImageNode : public QSGTransformNode {
public:
    explicit PlacedImageNode(QQuickWindow& window) : _image(window.createImageNode()) {
        _image->setFiltering(QSGTexture::Linear);
        _fade->appendChildNode(_image);
        appendChildNode(_fade);
    }

    ~PlacedImageNode() override { delete _fade; }

    void Show(QQuickWindow& window, const PlacedImage& placed, qreal alpha) {
        if (std::exchange(_imageKey, placed.Image.cacheKey()) != placed.Image.cacheKey()) {
            auto texture = SharedTexture(window, placed.Image);
            _image->setTexture(texture.get());
            _image->setSourceRect(placed.Image.rect());
            _texture = std::move(texture);
        }
        if (_image->rect() != placed.Rect) _image->setRect(placed.Rect);
        if (const QMatrix4x4 placement(placed.Transform); matrix() != placement) setMatrix(placement);
        _fade->setOpacity(placed.Opacity * alpha);
    }

private:
    QSGOpacityNode* _fade = new QSGOpacityNode;
    QSGImageNode* _image;
    std::shared_ptr<QSGTexture> _texture;
    qint64 _imageKey = 0;
};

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
    if (isVisible()) polish();
}

void Graphic::updatePolish() {
    if (!isVisible() || !std::exchange(_stale, false)) return;

    _images.clear();
    Guarded([&] { Compose(_images, Screen::PixelsPerUnit() * _resolution); });
    update();
}

QSGNode* Graphic::updatePaintNode(QSGNode* root, UpdatePaintNodeData*) {
    if (!root) root = new QSGNode;

    QSGNode* next = root->firstChild();
    for (const PlacedImage& placed : _images) {
        auto* node = next ? static_cast<PlacedImageNode*>(next) : new PlacedImageNode(*window());
        node->Show(*window(), placed, Alpha());
        if (!next) root->appendChildNode(node);
        next = node->nextSibling();
    }
    while (next) delete std::exchange(next, next->nextSibling());
    return root;
}

void Graphic::geometryChange(const QRectF& geometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(geometry, oldGeometry);
    if (geometry.size() != oldGeometry.size()) Repaint();
}

void Graphic::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && _stale) polish();
}

} // namespace Engine
