#include "engine/graphics/image_nodes.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <map>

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
class TextureNode : public QSGTransformNode {
public:
    explicit TextureNode(QQuickWindow& window) : _image(window.createImageNode()) {
        _image->setFiltering(QSGTexture::Linear);
        _fade->appendChildNode(_image);
        appendChildNode(_fade);
    }

    ~TextureNode() override { delete _fade; }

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

QSGNode* UpdateTextureNodes(QSGNode* root, QQuickWindow& window, const std::vector<PlacedImage>& images, qreal alpha) {
    if (!root) root = new QSGNode;

    QSGNode* next = root->firstChild();
    for (const PlacedImage& placed : images) {
        auto* node = next ? static_cast<TextureNode*>(next) : new TextureNode(window);
        node->Show(window, placed, alpha);
        if (!next) root->appendChildNode(node);
        next = node->nextSibling();
    }
    while (next) delete std::exchange(next, next->nextSibling());
    return root;
}

// The software renderer's own image node filters every pixel whenever the canvas is scaled, and hands even small
// images to worker threads. Most images were painted for the very size they are shown at, and can just be copied.
class PainterNode : public QSGRenderNode {
public:
    explicit PainterNode(QQuickWindow& window) : _window(window) {}

    void Show(const std::vector<PlacedImage>& images, qreal alpha) {
        _images = images;
        _alpha = alpha;
        _bounds = {};
        for (const PlacedImage& placed : images) {
            const qreal slack = SnapPixels * placed.Rect.width() / placed.Image.width();
            _bounds |= placed.Transform.mapRect(placed.Rect.adjusted(-slack, -slack, slack, slack));
        }
        markDirty(DirtyMaterial);
    }

    QRectF rect() const override { return _bounds; }
    RenderingFlags flags() const override { return BoundedRectRendering; }

    void render(const RenderState* state) override {
        void* resource = _window.rendererInterface()->getResource(&_window, QSGRendererInterface::PainterResource);
        QPainter& painter = *static_cast<QPainter*>(resource);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

        // Rectangle by rectangle, as Qt has its fast paths only for a plain clip.
        for (const QRect& area : *state->clipRegion()) {
            painter.resetTransform();
            painter.setClipRect(area);
            for (const PlacedImage& placed : _images) Draw(painter, placed, area);
        }
    }

private:
    /// How far an edge may move for its image to fall on whole pixels.
    static constexpr qreal SnapPixels = 1.5;

    void Draw(QPainter& painter, const PlacedImage& placed, const QRect& area) const {
        const QTransform toWindow = placed.Transform * matrix()->toTransform();
        const QRectF shown = toWindow.mapRect(placed.Rect);
        if (!shown.adjusted(-SnapPixels, -SnapPixels, SnapPixels, SnapPixels).intersects(area)) return;
        painter.setOpacity(inheritedOpacity() * _alpha * placed.Opacity);

        const qreal ratio = painter.device()->devicePixelRatio();
        const QSizeF misfit = placed.Image.size() - shown.size() * ratio;
        const bool upright = !toWindow.isRotating() && toWindow.m11() > 0 && toWindow.m22() > 0;
        if (upright && std::abs(misfit.width()) <= 1 && std::abs(misfit.height()) <= 1) {
            painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
            painter.drawImage((shown.topLeft() * ratio).toPoint(), placed.Image);
        } else {
            painter.setTransform(toWindow);
            painter.drawImage(placed.Rect, placed.Image);
        }
    }

    QQuickWindow& _window;
    std::vector<PlacedImage> _images;
    qreal _alpha = 1;
    QRectF _bounds;
};

} // namespace

QSGNode* UpdateImageNodes(QSGNode* root, QQuickWindow& window, const std::vector<PlacedImage>& images, qreal alpha) {
    if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        return UpdateTextureNodes(root, window, images, alpha);
    }

    auto* node = root ? static_cast<PainterNode*>(root) : new PainterNode(window);
    node->Show(images, alpha);
    return node;
}

} // namespace Engine
