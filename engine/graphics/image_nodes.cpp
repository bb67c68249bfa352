#include "engine/graphics/image_nodes.h"

#include <QCache>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <unordered_set>

#include "engine/frame/frame_clock.h"
#include "engine/graphics/picture_cache.h"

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
/// Qt hands a taller stretch of filtering to worker threads, and waking them costs more than the work.
constexpr int BandPixels = 90;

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

/// The rectangle of an image's pixels that are not clear, all of it for an image without alpha.
QRect UnclearPixels(const QImage& image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied) return image.rect();

    QRect unclear;
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        const auto first = std::ranges::find_if(row, [](QRgb pixel) { return pixel != 0; });
        if (first == row.end()) continue;
        const auto last = std::ranges::find_if(row.rbegin(), row.rend(), [](QRgb pixel) { return pixel != 0; });
        unclear |= QRect(int(first - row.begin()), y, int(row.rend() - last - (first - row.begin())), 1);
    }
    return unclear;
}

/// Of the images drawn lately, the pixels that are not clear. Many nodes show one picture, every item of a kind on the
/// board for one, and the images of a node whose pictures fade in and out move between its places as they come and go.
QRect KnownUnclearPixels(const QImage& image) {
    static QCache<qint64, QRect> known(1024);
    if (const QRect* unclear = known.object(image.cacheKey())) return *unclear;
    const QRect unclear = UnclearPixels(image);
    known.insert(image.cacheKey(), new QRect(unclear));
    return unclear;
}

/// How far in from its sides an image's soft or rounded edge may reach.
constexpr int WidestEdge = 64;

/// The pixels within an image's soft or rounded edge, if nothing shows through them.
QRect OpaqueCore(const QImage& image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied) return {};

    for (int edge = 0; edge <= WidestEdge; edge += 4) {
        const QRect core = image.rect().adjusted(edge, edge, -edge, -edge);
        if (!core.isEmpty() && IsOpaque(image, core)) return core;
    }
    return {};
}

/// A stretch of rows of an image's opaque middle that are all one colour, as a panel shaded from top to bottom has.
struct FlatRows {
    int Top = 0;
    int Rows = 0;
    QRgb Colour = 0;
};

/// The stretches of `core`'s rows that are one colour each, top to bottom. Filling one writes the same pixels as
/// copying it, without reading a large picture anew in every frame; a short one is not worth a call of its own.
std::vector<FlatRows> FlatRowsOf(const QImage& image, const QRect& core) {
    constexpr int FewestRows = 8;
    std::vector<FlatRows> stretches;
    const auto colourOf = [&](int y) -> std::optional<QRgb> {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)) + core.left(), core.width());
        if (std::ranges::any_of(row, [&](QRgb pixel) { return pixel != row.front(); })) return {};
        return row.front();
    };
    for (int y = core.top(); y <= core.bottom();) {
        const std::optional<QRgb> colour = colourOf(y);
        int end = y + 1;
        while (colour && end <= core.bottom() && colourOf(end) == colour) ++end;
        if (colour && end - y >= FewestRows) stretches.push_back({y, end - y, *colour});
        y = end;
    }
    return stretches;
}

/// Of each row of an image, or each column, the least distance from both of its ends within which all its pixels are
/// opaque; its length where no such stretch is.
std::vector<int> OpaqueInsets(const QImage& image, Qt::Orientation lines) {
    const bool rows = lines == Qt::Horizontal;
    const int count = rows ? image.height() : image.width();
    const int length = rows ? image.width() : image.height();
    std::vector<int> insets(count, length);
    std::vector<QRgb> line(length);
    for (int index = 0; index < count; ++index) {
        for (int at = 0; at < length; ++at) {
            line[at] = reinterpret_cast<const QRgb*>(image.constScanLine(rows ? index : at))[rows ? at : index];
        }
        const auto opaque = [](QRgb pixel) { return qAlpha(pixel) == 255; };
        const auto first = std::ranges::find_if(line, opaque);
        if (first == line.end()) continue;
        const auto last = std::ranges::find_if(line.rbegin(), line.rend(), opaque);
        const int inset = std::max<int>(first - line.begin(), last - line.rbegin());
        if (2 * inset < length && std::all_of(line.begin() + inset, line.end() - inset, opaque)) insets[index] = inset;
    }
    return insets;
}

/// The rectangle of opaque pixels that reaches nearest to the image's sides, either those left and right
/// (`Qt::Horizontal`) or those at the top and bottom, while it keeps at most the widest edge from the other two: of a
/// panel with rounded corners, the part between the corners.
QRect OpaqueBetweenCorners(const QImage& image, Qt::Orientation reach) {
    const std::vector<int> insets = OpaqueInsets(image, reach);
    const int count = static_cast<int>(insets.size());
    const int deepest = std::min(WidestEdge, (count - 1) / 2);
    // How near the sides a rectangle that keeps `edge` from the other two comes, as the edge grows.
    int nearest = 0;
    for (int line = deepest; line < count - deepest; ++line) nearest = std::max(nearest, insets[line]);
    int edge = deepest;
    while (edge > 0 && std::max(insets[edge - 1], insets[count - edge]) <= nearest) --edge;

    const QSize size = image.size();
    const QRect opaque = reach == Qt::Horizontal ? QRect(nearest, edge, size.width() - 2 * nearest, count - 2 * edge)
                                                 : QRect(edge, nearest, count - 2 * edge, size.height() - 2 * nearest);
    return opaque.isEmpty() ? QRect() : opaque;
}

/// The rectangles of a large image's opaque pixels that its cover tells the renderer of: its opaque middle, and where
/// they reach further, the parts between its corners, so that little of a view that lies near its sides is left to be
/// painted beneath it.
std::vector<QRect> OpaqueCovers(const QImage& image) {
    std::vector<QRect> covers;
    const QRect core = OpaqueCore(image);
    if (core.isEmpty()) return covers;

    covers.push_back(core);
    for (const Qt::Orientation reach : {Qt::Horizontal, Qt::Vertical}) {
        const QRect between = OpaqueBetweenCorners(image, reach);
        if (!between.isEmpty() && !core.contains(between)) covers.push_back(between);
    }
    return covers;
}

/// The copies that the nodes below keep of their images, which keep together to a budget of a few screens: a copy
/// that has not been drawn for longest goes first when another is made, and is made again should it be drawn again.
/// Those drawn in this frame or the last stay, so that a scene that draws more than the budget in every frame only
/// keeps more for as long as it does. What they take is counted as they change: there are thousands of them, one for
/// each image of every node, and the cache of pictures asks for their total at the end of a frame in which one changed.
class ResizedCopies {
public:
    class Copy {
    public:
        const QImage& Image() const { return _image; }
        /// To paint into, keeping its size.
        QImage& Pixels() { return _image; }

        int64_t DrawnInFrame = 0;

    private:
        friend class ResizedCopies;
        QImage _image;
    };

    static constexpr qint64 ScreensKept = 4;

    static ResizedCopies& Instance() {
        static ResizedCopies copies;
        return copies;
    }

    qsizetype Bytes() const { return _bytes; }

    void Add(Copy& copy) {
        _copies.insert(&copy);
        _bytes += copy._image.sizeInBytes();
    }
    void Remove(Copy& copy) {
        if (_copies.erase(&copy)) _bytes -= copy._image.sizeInBytes();
    }

    void Set(Copy& copy, QImage image) {
        _bytes += image.sizeInBytes() - copy._image.sizeInBytes();
        copy._image = std::move(image);
    }

    /// After `made` has got its image, for a window of that many pixels.
    void MakeRoom(const Copy& made, QSize screen) {
        const qint64 budget = ScreensKept * screen.width() * screen.height() * 4;
        if (_bytes <= budget) return;

        std::vector<Copy*> evictable;
        for (Copy* copy : _copies) {
            if (copy != &made && !copy->_image.isNull() && copy->DrawnInFrame < made.DrawnInFrame - 1)
                evictable.push_back(copy);
        }
        std::ranges::sort(evictable, {}, &Copy::DrawnInFrame);
        for (Copy* copy : evictable) {
            if (_bytes <= budget) return;
            Set(*copy, {});
        }
    }

private:
    std::unordered_set<Copy*> _copies;
    qsizetype _bytes = 0;
};

/// The whole copies made lately, by image and size. A label whose text changes back, or an effect that plays again,
/// shows an image at a size that it had a moment ago, and would otherwise have it resized anew every time.
class RecentCopies {
public:
    static constexpr qsizetype Bytes = 2 << 20;

    static QImage Of(const QImage& image, QSize size) {
        static QCache<Key, QImage> copies(Bytes);
        const Key key{image.cacheKey(), size};
        if (const QImage* known = copies.object(key)) return *known;

        QImage copy = WithoutAlphaIfOpaque(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        copies.insert(key, new QImage(copy), copy.sizeInBytes());
        return copy;
    }

private:
    struct Key {
        qint64 Image;
        QSize Size;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed) {
            return qHashMulti(seed, key.Image, key.Size.width(), key.Size.height());
        }
    };
};

/// Where a copy lies within the whole image at the size at which it is shown. A part may be stored turned around
/// its edges: `PiecesOf` splits a rectangle of the whole into rectangles that each lie in one piece of the store.
struct CopiedImage {
    const QImage* Image = nullptr;
    QRect Part;
    /// Of an image at its own size whose middle is opaque, that middle, and the same pixels seen without alpha.
    QRect Core;
    const QImage* Opaque = nullptr;
    /// The stretches of the middle's rows that are one colour each, in the image's pixels.
    std::span<const FlatRows> Flat;

    struct Piece {
        QRect Area;
        QPoint Stored;
    };
    /// At most one piece on either side of each edge of the store.
    struct Pieces {
        std::array<Piece, 4> Items;
        int Count = 0;
        auto begin() const { return Items.begin(); }
        auto end() const { return Items.begin() + Count; }
    };

    /// The pieces of `area`, which lies within the part, each with where it is stored.
    Pieces PiecesOf(const QRect& area) const {
        const QSize stored = Image->size();
        const auto wrap = [](int start, int end, int period) {
            // The first multiple of the period past `start`, which the area crosses at most once.
            return std::min(start - Modulo(start, period) + period, end);
        };
        const int right = area.left() + area.width();
        const int bottom = area.top() + area.height();
        const int splitX = wrap(area.left(), right, stored.width());
        const int splitY = wrap(area.top(), bottom, stored.height());
        Pieces pieces;
        for (const auto& [left, end] : {std::pair(area.left(), splitX), {splitX, right}}) {
            for (const auto& [top, foot] : {std::pair(area.top(), splitY), {splitY, bottom}}) {
                if (left >= end || top >= foot) continue;
                pieces.Items[pieces.Count++] = {QRect(left, top, end - left, foot - top),
                                                QPoint(Modulo(left, stored.width()), Modulo(top, stored.height()))};
            }
        }
        return pieces;
    }

    static int Modulo(int value, int period) { return (value % period + period) % period; }
};

// A copy of one image at the size at which it is shown, so that a canvas that only moves (a map being panned) has its
// images copied rather than filtered in every frame. A size is copied for only once it was asked for twice in a row:
// a pinch changes it in every frame, and would pay for a copy that is never used again. An opaque image, such as the
// ground under a scene, is drawn as one without alpha, at its own size too.
//
// Of a larger copy, such as that of the estate's ground seen up close or of a house at the screen's edge, only the part
// on the screen and a margin around it is kept: the whole would take up to several screens' worth of memory for what
// is mostly off the screen.
// Its store is used as a ring in both directions, so that a pan only paints what comes into the margin, without
// moving what is kept.
class ResizedImage {
public:
    /// Larger whole copies would cost too much memory; those images are filtered as they are drawn.
    static constexpr qint64 LargestPixels = 2048 * 2048;
    /// The margin around the screen that the part of a large copy keeps, as a share of the screen's width: a pan
    /// paints the same pixels whatever the margin, and a wider one only has it paint less often.
    static constexpr int MarginsPerWidth = 8;
    /// A copy smaller than one of this many to a screen is made whole; a larger one is kept in part.
    static constexpr int SmallCopiesPerScreen = 4;
    /// The opaque middle of a smaller image is not looked for: blending it costs next to nothing.
    static constexpr qint64 SmallestCoredPixels = 128 * 128;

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
        _part = other._part;
        _opaque = other._opaque;
        _asIs = other._asIs;
        _core = other._core;
        _withoutAlpha = std::move(other._withoutAlpha);
        _source = std::move(other._source);
        _flat = std::move(other._flat);
        _unclearKey = other._unclearKey;
        _unclear = other._unclear;
        return *this;
    }

    /// Of the image, the pixels that are not clear.
    const QRect& Unclear(const QImage& image) {
        if (std::exchange(_unclearKey, image.cacheKey()) != image.cacheKey()) _unclear = KnownUnclearPixels(image);
        return _unclear;
    }

    /// The copy to draw at that size in a window of `screen` pixels, where `onScreen` is the part of the whole image
    /// at that size that the window shows; no image when it is drawn filtered this time.
    CopiedImage At(const QImage& image, QSize size, bool fits, QSize screen, const QRect& onScreen) {
        _copy->DrawnInFrame = Time::FrameCount();
        if (fits) {
            if (_key != image.cacheKey() || !_asIs) {
                Forget();
                _key = image.cacheKey();
                _asIs = true;
                // Opaque, it is shown as the same pixels without their alpha, which takes no memory of its own; so is
                // the opaque middle of a large one, such as a panel with rounded corners.
                if (image.format() == QImage::Format_ARGB32_Premultiplied) {
                    const bool large = qint64(image.width()) * image.height() >= SmallestCoredPixels;
                    _core = IsOpaque(image, image.rect()) ? image.rect() : large ? OpaqueCore(image) : QRect();
                }
                if (!_core.isEmpty()) {
                    _source = image;
                    _withoutAlpha = QImage(_source.constBits(), _source.width(), _source.height(),
                                           _source.bytesPerLine(), QImage::Format_RGB32);
                }
            }
            if (_withoutAlpha.isNull()) return {&image, image.rect()};
            if (_core == image.rect()) return {&_withoutAlpha, _withoutAlpha.rect()};
            if (!_flat) _flat = FlatRowsOf(image, _core);
            return {&image, image.rect(), _core, &_withoutAlpha, *_flat};
        }
        const std::optional<QSize> largest = LargestPart(image.size(), size, screen);
        if (size.isEmpty() || (!largest && qint64(size.width()) * size.height() > LargestPixels)) {
            Forget();
            return {};
        }
        if (_key != image.cacheKey() || _size != size) {
            Forget();
            _key = image.cacheKey();
            _size = size;
            return {};
        }
        if (!largest) {
            if (_copy->Image().isNull()) Keep(RecentCopies::Of(image, size), screen);
            return {&_copy->Image(), _copy->Image().rect()};
        }

        const QSize part = PartSize(onScreen.size(), *largest, screen);
        if (_copy->Image().size() != part) {
            Reshape(image, QRect(Around(onScreen, part), part), screen);
        } else if (!onScreen.isEmpty() && !_part.contains(onScreen)) {
            const QRect before = std::exchange(_part, QRect(Around(onScreen, part), part));
            const QRegion fresh = QRegion(_part).subtracted(before);
            Paint(_copy->Pixels(), image, {fresh.begin(), fresh.end()});
        }
        return {&_copy->Image(), _part};
    }

private:
    static int Margin(QSize screen) { return screen.width() / MarginsPerWidth; }

    /// The largest that the part of a copy at `size` grows to, the screen and its margins, or none when the copy is
    /// made whole. A small copy is made whole, and so is one at half the image's size or less, by averaging, as the
    /// parts are painted by sampling between neighbouring pixels, which only does for enlarging or slight shrinking.
    static std::optional<QSize> LargestPart(QSize image, QSize size, QSize screen) {
        if (2 * size.width() <= image.width() || 2 * size.height() <= image.height()) return {};
        if (qint64(size.width()) * size.height() * SmallCopiesPerScreen < qint64(screen.width()) * screen.height())
            return {};
        const int margin = Margin(screen);
        return size.boundedTo(screen.grownBy({margin, margin, margin, margin}));
    }

    /// The size of the part kept for `onScreen`, of which `largest` is the most. It grows to twice what it was as
    /// more of the image comes onto the screen, and shrinks once it is more than twice what is needed, so that an
    /// image sliding in or out is copied anew only a few times.
    QSize PartSize(QSize onScreen, QSize largest, QSize screen) const {
        const int margin = Margin(screen);
        const auto extent = [](int now, int needed, int most) {
            if (now >= needed && now <= 2 * needed) return std::min(now, most);
            return std::min(now < needed ? std::max(needed, 2 * now) : needed, most);
        };
        const QSize now = _copy->Image().size();
        return {extent(now.width(), onScreen.width() + 2 * margin, largest.width()),
                extent(now.height(), onScreen.height() + 2 * margin, largest.height())};
    }

    /// Gives the store the size of `part` and has it hold that part, keeping what it held of it before.
    void Reshape(const QImage& image, const QRect& part, QSize screen) {
        if (!_opaque)
            _opaque = image.format() == QImage::Format_RGB32 ||
                      (image.format() == QImage::Format_ARGB32_Premultiplied && IsOpaque(image, image.rect()));
        QImage store(part.size(), *_opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        const QImage& before = _copy->Image();
        const QRect kept = before.format() == store.format() ? _part & part : QRect();
        const CopiedImage::Pieces held =
            kept.isEmpty() ? CopiedImage::Pieces() : CopiedImage{&before, _part}.PiecesOf(kept);
        for (const auto& [from, storedFrom] : held) {
            for (const auto& [to, storedTo] : CopiedImage{&store, part}.PiecesOf(from)) {
                const QPoint source = storedFrom + (to.topLeft() - from.topLeft());
                for (int row = 0; row < to.height(); ++row) {
                    std::memcpy(store.scanLine(storedTo.y() + row) + storedTo.x() * sizeof(QRgb),
                                before.constScanLine(source.y() + row) + source.x() * sizeof(QRgb),
                                to.width() * sizeof(QRgb));
                }
            }
        }
        _part = part;
        const QRegion fresh = QRegion(part).subtracted(kept);
        Paint(store, image, {fresh.begin(), fresh.end()});
        Keep(std::move(store), screen);
    }

    /// Where a part of that size that holds `onScreen` in its middle starts, within the whole copy.
    QPoint Around(const QRect& onScreen, QSize part) const {
        const QPoint start = onScreen.center() - QPoint(part.width() / 2, part.height() / 2);
        return {std::clamp(start.x(), 0, _size.width() - part.width()),
                std::clamp(start.y(), 0, _size.height() - part.height())};
    }

    /// Paints those rectangles of the whole copy into the store of the part.
    void Paint(QImage& store, const QImage& image, std::span<const QRect> areas) const {
        QPainter painter(&store);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const qreal scaleX = qreal(_size.width()) / image.width();
        const qreal scaleY = qreal(_size.height()) / image.height();
        for (const QRect& area : areas) {
            for (const auto& [piece, stored] : CopiedImage{&store, _part}.PiecesOf(area)) {
                const QPoint shift = stored - piece.topLeft();
                // In bands, as Qt hands taller stretches of filtering to worker threads.
                for (int top = 0; top < piece.height(); top += BandPixels) {
                    const QRect band(stored.x(), stored.y() + top, piece.width(),
                                     std::min(BandPixels, piece.height() - top));
                    painter.resetTransform();
                    painter.setClipRect(band);
                    painter.fillRect(band, Qt::transparent);
                    painter.setTransform(QTransform(scaleX, 0, 0, scaleY, shift.x(), shift.y()));
                    painter.drawImage(QPointF(), image);
                }
            }
        }
    }

    void Keep(QImage copy, QSize screen) {
        ResizedCopies::Instance().Set(*_copy, std::move(copy));
        ResizedCopies::Instance().MakeRoom(*_copy, screen);
        // The cache of pictures gives way to the copies.
        NoteImagesLetGo();
    }

    void Forget() {
        _key = 0;
        _size = {};
        _part = {};
        _opaque.reset();
        _asIs = false;
        _core = {};
        _withoutAlpha = {};
        _source = {};
        _flat.reset();
        ResizedCopies::Instance().Set(*_copy, {});
    }

    /// On the heap, where the list of all copies finds it while the nodes' lists of images grow and shrink.
    std::unique_ptr<ResizedCopies::Copy> _copy = std::make_unique<ResizedCopies::Copy>();
    qint64 _key = 0;
    QSize _size;
    /// Of a copy kept in part, the part of the whole that it holds.
    QRect _part;
    /// Whether the image is opaque, once a part of it was copied: each new shape of the part would look again.
    std::optional<bool> _opaque;
    bool _asIs = false;
    /// Of an image at its own size, the part of it that is opaque: the whole, its middle or nothing.
    QRect _core;
    /// That image seen as one without alpha, and the image whose pixels those are.
    QImage _withoutAlpha;
    QImage _source;
    /// Of that middle, the stretches of rows that are one colour each, once it was drawn.
    std::optional<std::vector<FlatRows>> _flat;
    /// The image whose pixels that are not clear those are.
    qint64 _unclearKey = 0;
    QRect _unclear;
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
        const QPoint origin = (shown.topLeft() * ratio).toPoint();
        const QSize screen(painter.device()->width(), painter.device()->height());
        const QRect onScreen = QRect(-origin, screen) & QRect(QPoint(), pixels.toSize());
        const CopiedImage copied =
            upright ? resized.At(placed.Image, pixels.toSize(), fits, screen, onScreen) : CopiedImage();
        const CopiedImage::Pieces pieces = copied.Image ? copied.PiecesOf(copied.Part) : CopiedImage::Pieces();
        const int band = copied.Image ? reach.height() : qCeil(BandPixels / ratio);
        const qreal opacity = inheritedOpacity() * _alpha * placed.Opacity;
        painter.setOpacity(opacity);
        // Qt has its fast paths only without this hint, and only for a clip of one rectangle.
        if (painter.testRenderHint(QPainter::SmoothPixmapTransform) != !copied.Image)
            painter.setRenderHint(QPainter::SmoothPixmapTransform, !copied.Image);
        // Blending an opaque pixel over another at full opacity just copies it, which Qt does faster for an image
        // without alpha.
        const QRect core = copied.Opaque && opacity >= 1 && ratio == 1 ? copied.Core.translated(origin) : QRect();
        // Filtered, a pixel that samples only clear pixels of the image blends nothing over the window. Of an image
        // scaled upright, the rows above and below what it shows and the columns to its right are left out: each row
        // is filtered on its own, as is each pixel of a row from the row's left end, which stays where it was, so what
        // is drawn is the same to the bit. A turned image goes through Qt's rasterizer instead, and is drawn whole.
        const bool scaledUpright = !copied.Image && upright && toWindow.type() == QTransform::TxScale;
        QRect shows;
        if (scaledUpright) {
            const QRect unclear = resized.Unclear(placed.Image);
            if (unclear.isEmpty()) return;
            // Two of the image's pixels beyond it for the filter's reach, and one of the window's for the rounding.
            const QSizeF pixel(placed.Rect.width() / placed.Image.width(),
                               placed.Rect.height() / placed.Image.height());
            const QTransform pixelsToWindow =
                QTransform(pixel.width(), 0, 0, pixel.height(), placed.Rect.x(), placed.Rect.y()) * toWindow;
            shows =
                pixelsToWindow.mapRect(QRectF(unclear.adjusted(-2, -2, 2, 2))).toAlignedRect().adjusted(-1, -1, 1, 1);
        }
        // Copied at its own size, an image blends nothing over the window where its pixels are clear: a text's or an
        // icon's picture has margins of them, which are left out.
        const bool copiedAsIs = copied.Image == &placed.Image && ratio == 1;
        if (copiedAsIs) {
            const QRect unclear = resized.Unclear(placed.Image);
            if (unclear.isEmpty()) return;
            shows = unclear.translated(origin);
        }

        for (const QRect& area : dirty) {
            for (QRect rest = area & reach; !rest.isEmpty(); rest.setTop(rest.top() + band)) {
                // The clip is in the window's pixels. Each change of the transform has Qt work out its kind anew.
                if (!painter.transform().isIdentity() || painter.viewTransformEnabled()) painter.resetTransform();
                const QRect clip(rest.x(), rest.y(), rest.width(), std::min(rest.height(), band));
                if (clip.intersects(core)) {
                    DrawAroundCore(painter, copied, origin, clip, clip & core);
                    continue;
                }
                if (scaledUpright) {
                    const QRect kept(clip.left(), std::max(clip.top(), shows.top()),
                                     std::min(clip.right(), shows.right()) - clip.left() + 1,
                                     std::min(clip.bottom(), shows.bottom()) - std::max(clip.top(), shows.top()) + 1);
                    if (kept.isEmpty()) continue;
                    painter.setClipRect(kept);
                } else if (copiedAsIs) {
                    const QRect kept = clip & shows;
                    if (kept.isEmpty()) continue;
                    painter.setClipRect(kept);
                } else {
                    painter.setClipRect(clip);
                }
                if (!copied.Image) {
                    painter.setTransform(toWindow);
                    painter.drawImage(placed.Rect, placed.Image);
                    continue;
                }
                if (ratio != 1) painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
                for (const auto& [piece, stored] : pieces)
                    painter.drawImage(origin + piece.topLeft(), *copied.Image, QRect(stored, piece.size()));
            }
        }
    }

    /// Draws the part of a whole image at its own size that lies in `clip`, its opaque `middle` from its pixels
    /// without alpha, filling its stretches of rows of one colour.
    static void DrawAroundCore(QPainter& painter, const CopiedImage& copied, QPoint origin, const QRect& clip,
                               const QRect& middle) {
        const QRect edges[] = {
            QRect(clip.left(), clip.top(), clip.width(), middle.top() - clip.top()),
            QRect(clip.left(), middle.bottom() + 1, clip.width(), clip.bottom() - middle.bottom()),
            QRect(clip.left(), middle.top(), middle.left() - clip.left(), middle.height()),
            QRect(middle.right() + 1, middle.top(), clip.right() - middle.right(), middle.height()),
        };
        for (const QRect& edge : edges) {
            if (edge.isEmpty()) continue;
            painter.setClipRect(edge);
            painter.drawImage(origin, *copied.Image);
        }
        const auto copyRows = [&](int top, int bottom) {
            if (top > bottom) return;
            painter.setClipRect(QRect(middle.left(), top, middle.width(), bottom - top + 1));
            painter.drawImage(origin + copied.Core.topLeft(), *copied.Opaque, copied.Core);
        };
        int next = middle.top();
        for (const FlatRows& flat : copied.Flat) {
            const QRect filled = QRect(middle.left(), origin.y() + flat.Top, middle.width(), flat.Rows) & middle;
            if (filled.isEmpty()) continue;
            copyRows(next, filled.top() - 1);
            painter.setClipRect(filled);
            painter.fillRect(filled, QColor::fromRgb(flat.Colour));
            next = filled.bottom() + 1;
        }
        copyRows(next, middle.bottom());
    }

    QQuickWindow& _window;
    std::vector<PlacedImage> _images;
    std::vector<ResizedImage> _resized;
    qreal _alpha = 1;
    QRectF _bounds;
};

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

    /// `opaque` is a rectangle of the image's pixels that are all opaque.
    void Show(const PlacedImage& placed, const QRect& opaque) {
        // The image may be snapped or filtered, and the renderer rounds outwards.
        constexpr int Margin = 4;
        const QImage& image = placed.Image;
        const QRectF sure = opaque.adjusted(Margin, Margin, -Margin, -Margin);
        const QTransform pixelsToRect(placed.Rect.width() / image.width(), 0, 0, placed.Rect.height() / image.height(),
                                      placed.Rect.x(), placed.Rect.y());
        _hidden = sure.isEmpty() ? QRectF() : (pixelsToRect * placed.Transform).mapRect(sure);
        markDirty(DirtyMaterial);
    }

    QRectF rect() const override { return _hidden; }
    RenderingFlags flags() const override { return BoundedRectRendering | OpaqueRendering; }
    void render(const RenderState*) override {}

private:
    QRectF _hidden;
};

class SoftwareNode : public QSGNode {
public:
    explicit SoftwareNode(QQuickWindow& window) : _painter(new PainterNode(window)) { appendChildNode(_painter); }

    void Show(const std::vector<PlacedImage>& images, qreal alpha, bool mayCover) {
        _painter->Show(images, alpha);
        if (!mayCover || !CoverNode::IsWorthwhile(images, alpha)) {
            Cover({});
            _imageKey = 0;
            return;
        }
        const PlacedImage& placed = images.front();
        if (std::exchange(_imageKey, placed.Image.cacheKey()) != placed.Image.cacheKey())
            _opaque = OpaqueCovers(placed.Image);
        Cover(_opaque);
        for (size_t index = 0; index < _opaque.size(); ++index) _covers[index]->Show(placed, _opaque[index]);
    }

private:
    /// Has one cover for each rectangle.
    void Cover(std::span<const QRect> opaque) {
        while (_covers.size() > opaque.size()) {
            delete _covers.back();
            _covers.pop_back();
        }
        while (_covers.size() < opaque.size()) {
            _covers.push_back(new CoverNode);
            prependChildNode(_covers.back());
        }
    }

    PainterNode* _painter;
    std::vector<CoverNode*> _covers;
    qint64 _imageKey = 0;
    std::vector<QRect> _opaque;
};

} // namespace

qsizetype ResizedCopyBytes() {
    return ResizedCopies::Instance().Bytes();
}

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
