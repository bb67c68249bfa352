#include "engine/graphics/image_nodes.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <algorithm>
#include <iterator>
#include <map>
#include <span>
#include <unordered_set>

#include "engine/frame/frame_clock.h"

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

/// How far an edge may move for its image to fall on whole pixels.
constexpr qreal SnapPixels = 1.5;

bool IsOpaque(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)) + area.left(), area.width());
        if (std::ranges::any_of(row, [](QRgb pixel) { return qAlpha(pixel) != 255; })) return false;
    }
    return true;
}

/// Qt copies an image without alpha a row at a time, where it blends every pixel of one with alpha.
QImage WithoutAlphaIfOpaque(QImage image) {
    if (image.format() == QImage::Format_ARGB32_Premultiplied && IsOpaque(image, image.rect()))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

/// The copies that the nodes below keep of their images, which keep together to a budget of a few screens: a copy
/// that has not been drawn for longest goes first when another is made, and is made again should it be drawn again.
/// Those drawn in this frame or the last stay, so that a scene that draws more than the budget in every frame only
/// keeps more for as long as it does.
class ResizedCopies {
public:
    struct Copy {
        QImage Image;
        int64_t DrawnInFrame = 0;
    };

    static constexpr qint64 ScreensKept = 4;

    static ResizedCopies& Instance() {
        static ResizedCopies copies;
        return copies;
    }

    void Add(Copy& copy) { _copies.insert(&copy); }
    void Remove(Copy& copy) { _copies.erase(&copy); }

    /// After `made` has got its image, for a window of that many pixels.
    void MakeRoom(const Copy& made, QSize screen) {
        const qint64 budget = ScreensKept * screen.width() * screen.height() * 4;
        qint64 total = 0;
        std::vector<Copy*> evictable;
        for (Copy* copy : _copies) {
            total += copy->Image.sizeInBytes();
            if (copy != &made && !copy->Image.isNull() && copy->DrawnInFrame < made.DrawnInFrame - 1)
                evictable.push_back(copy);
        }
        if (total <= budget) return;

        std::ranges::sort(evictable, {}, &Copy::DrawnInFrame);
        for (Copy* copy : evictable) {
            if (total <= budget) return;
            total -= copy->Image.sizeInBytes();
            copy->Image = {};
        }
    }

private:
    std::unordered_set<Copy*> _copies;
};

// A copy of one image at the size at which it is shown, so that a canvas that only moves (a map being panned) has its
// images copied rather than filtered in every frame. A size is copied for only once it was asked for twice in a row:
// a pinch changes it in every frame, and would pay for a copy that is never used again. An opaque image, such as the
// ground under a scene, is kept without its alpha, at its own size too.
class ResizedImage {
public:
    /// Larger copies would cost too much memory; those images are filtered as they are drawn.
    static constexpr qint64 LargestPixels = 2048 * 2048;

    ResizedImage() { ResizedCopies::Instance().Add(*_copy); }
    ~ResizedImage() {
        if (_copy) ResizedCopies::Instance().Remove(*_copy);
    }
    ResizedImage(ResizedImage&&) noexcept = default;
    ResizedImage& operator=(ResizedImage&& other) noexcept {
        if (_copy) ResizedCopies::Instance().Remove(*_copy);
        _copy = std::move(other._copy);
        _key = other._key;
        _size = other._size;
        _asIs = other._asIs;
        _opaque = other._opaque;
        return *this;
    }

    /// The image to copy at that size in a window of `screen` pixels, or null when the image is drawn filtered this
    /// time.
    const QImage* At(const QImage& image, QSize size, bool fits, QSize screen) {
        _copy->DrawnInFrame = Time::FrameCount();
        if (fits) {
            if (_key != image.cacheKey() || !_asIs) {
                Forget();
                _key = image.cacheKey();
                _asIs = true;
                // Kept only when it differs from the image.
                QImage opaque = WithoutAlphaIfOpaque(image);
                _opaque = opaque.format() != image.format();
                if (_opaque) Keep(std::move(opaque), screen);
            } else if (_opaque && _copy->Image.isNull()) {
                Keep(WithoutAlphaIfOpaque(image), screen);
            }
            return _copy->Image.isNull() ? &image : &_copy->Image;
        }
        if (size.isEmpty() || qint64(size.width()) * size.height() > LargestPixels) {
            Forget();
            return nullptr;
        }
        if (_key != image.cacheKey() || _size != size) {
            Forget();
            _key = image.cacheKey();
            _size = size;
            return nullptr;
        }
        if (_copy->Image.isNull())
            Keep(WithoutAlphaIfOpaque(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), screen);
        return &_copy->Image;
    }

private:
    void Keep(QImage copy, QSize screen) {
        _copy->Image = std::move(copy);
        ResizedCopies::Instance().MakeRoom(*_copy, screen);
    }

    void Forget() {
        _key = 0;
        _size = {};
        _asIs = false;
        _opaque = false;
        _copy->Image = {};
    }

    /// On the heap, where the list of all copies finds it while the nodes' lists of images grow and shrink.
    std::unique_ptr<ResizedCopies::Copy> _copy = std::make_unique<ResizedCopies::Copy>();
    qint64 _key = 0;
    QSize _size;
    bool _asIs = false;
    bool _opaque = false;
};

// The software renderer's own image node filters every pixel whenever the canvas is scaled, and hands even small
// images to worker threads. Most images were painted for the very size they are shown at, and can just be copied;
// the others are copied from a resized copy while their size holds.
class PainterNode : public QSGRenderNode {
public:
    explicit PainterNode(QQuickWindow& window) : _window(window) {}

    void Show(const std::vector<PlacedImage>& images, qreal alpha) {
        // What cannot be seen takes no room, so that the renderer never wakes this node to draw it.
        _images.clear();
        if (alpha > 0)
            std::ranges::copy_if(images, std::back_inserter(_images),
                                 [](const PlacedImage& placed) { return placed.Opacity > 0; });
        _resized.resize(_images.size());
        _alpha = alpha;
        _bounds = {};
        for (const PlacedImage& placed : _images) {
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
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

        const QTransform itemToWindow = matrix()->toTransform();
        for (size_t index = 0; index < _images.size(); ++index) {
            const PlacedImage& placed = _images[index];
            Draw(painter, placed, _resized[index], placed.Transform * itemToWindow, *state->clipRegion());
        }
    }

private:
    /// Qt hands a taller stretch of filtering to worker threads, and waking them costs more than the work.
    static constexpr int BandPixels = 90;

    void Draw(QPainter& painter, const PlacedImage& placed, ResizedImage& resized, const QTransform& toWindow,
              const QRegion& dirty) const {
        const QRectF shown = toWindow.mapRect(placed.Rect);
        const QRect reach = shown.adjusted(-SnapPixels, -SnapPixels, SnapPixels, SnapPixels).toAlignedRect();
        if (!dirty.intersects(reach)) return;

        const qreal ratio = painter.device()->devicePixelRatio();
        const QSizeF pixels = shown.size() * ratio;
        const QSizeF misfit = placed.Image.size() - pixels;
        const bool upright = !toWindow.isRotating() && toWindow.m11() > 0 && toWindow.m22() > 0;
        const bool fits = std::abs(misfit.width()) <= 1 && std::abs(misfit.height()) <= 1;
        const QImage* copied = upright ? resized.At(placed.Image, pixels.toSize(), fits,
                                                    {painter.device()->width(), painter.device()->height()})
                                       : nullptr;
        const int band = copied ? reach.height() : qCeil(BandPixels / ratio);
        painter.setOpacity(inheritedOpacity() * _alpha * placed.Opacity);
        // Qt has its fast paths only without this hint, and only for a clip of one rectangle.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !copied);

        for (const QRect& area : dirty) {
            for (QRect rest = area & reach; !rest.isEmpty(); rest.setTop(rest.top() + band)) {
                painter.resetTransform();
                painter.setClipRect(rest.x(), rest.y(), rest.width(), std::min(rest.height(), band));
                if (copied) {
                    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
                    painter.drawImage((shown.topLeft() * ratio).toPoint(), *copied);
                } else {
                    painter.setTransform(toWindow);
                    painter.drawImage(placed.Rect, placed.Image);
                }
            }
        }
    }

    QQuickWindow& _window;
    std::vector<PlacedImage> _images;
    std::vector<ResizedImage> _resized;
    qreal _alpha = 1;
    QRectF _bounds;
};

/// The pixels within an image's soft or rounded edge, if nothing shows through them.
QRect OpaqueCore(const QImage& image) {
    constexpr int WidestEdge = 64;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) return {};

    for (int edge = 0; edge <= WidestEdge; edge += 4) {
        const QRect core = image.rect().adjusted(edge, edge, -edge, -edge);
        if (!core.isEmpty() && IsOpaque(image, core)) return core;
    }
    return {};
}

// Draws nothing. It lies right under a large image and tells the renderer which part of the scene that image hides, so
// that a sparkle on the board does not have the tray, the backdrop and the house painted again beneath it.
class CoverNode : public QSGRenderNode {
public:
    static bool IsWorthwhile(const std::vector<PlacedImage>& images, qreal alpha) {
        constexpr int SmallestSide = 256;
        if (images.size() != 1) return false;

        const PlacedImage& placed = images.front();
        return alpha * placed.Opacity >= 1 && !placed.Transform.isRotating() &&
               std::min(placed.Image.width(), placed.Image.height()) >= SmallestSide;
    }

    void Show(const PlacedImage& placed) {
        const QImage& image = placed.Image;
        if (std::exchange(_imageKey, image.cacheKey()) != image.cacheKey()) _core = OpaqueCore(image);

        // The image may be snapped or filtered, and the renderer rounds outwards.
        constexpr int Margin = 4;
        const QRectF sure = _core.adjusted(Margin, Margin, -Margin, -Margin);
        const QTransform pixelsToRect(placed.Rect.width() / image.width(), 0, 0, placed.Rect.height() / image.height(),
                                      placed.Rect.x(), placed.Rect.y());
        _hidden = sure.isEmpty() ? QRectF() : (pixelsToRect * placed.Transform).mapRect(sure);
        markDirty(DirtyMaterial);
    }

    QRectF rect() const override { return _hidden; }
    RenderingFlags flags() const override { return BoundedRectRendering | OpaqueRendering; }
    void render(const RenderState*) override {}

private:
    qint64 _imageKey = 0;
    QRect _core;
    QRectF _hidden;
};

class SoftwareNode : public QSGNode {
public:
    explicit SoftwareNode(QQuickWindow& window) : _painter(new PainterNode(window)) { appendChildNode(_painter); }

    void Show(const std::vector<PlacedImage>& images, qreal alpha, bool mayCover) {
        _painter->Show(images, alpha);
        if (!mayCover || !CoverNode::IsWorthwhile(images, alpha)) {
            delete std::exchange(_cover, nullptr);
            return;
        }
        if (!_cover) prependChildNode(_cover = new CoverNode);
        _cover->Show(images.front());
    }

private:
    PainterNode* _painter;
    CoverNode* _cover = nullptr;
};

} // namespace

QSGNode* UpdateImageNodes(QSGNode* root, QQuickWindow& window, const std::vector<PlacedImage>& images, qreal alpha,
                          bool mayCover) {
    if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        return UpdateTextureNodes(root, window, images, alpha);
    }

    // The renderer walks every node of the scene in every frame, and most graphics are hidden at any time: one that
    // shows nothing has no node.
    if (alpha <= 0 || std::ranges::none_of(images, [](const PlacedImage& placed) { return placed.Opacity > 0; })) {
        delete root;
        return nullptr;
    }
    auto* node = root ? static_cast<SoftwareNode*>(root) : new SoftwareNode(window);
    node->Show(images, alpha, mayCover);
    return node;
}

} // namespace Engine
