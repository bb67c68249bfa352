#include "engine/graphics/picture_cache.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <span>

#include "engine/app/screen.h"
#include "engine/app/service.h"
#include "engine/assets/assets.h"
#include "engine/frame/frame_clock.h"
#include "engine/graphics/launch_pictures.h"
#include "sdk/core/exceptions.h"

namespace Engine {
namespace {

constexpr QStringView GlyphPrefix = u"glyph:";
/// The cache keeps the pictures of this many whole screens: those of the popups that are opened again and again, of
/// the board's items and of the estate, while they are hidden. Its bound follows the screen, whose pixels every
/// picture is painted for, so that a small window does not keep thirty screens of pictures that it no longer shows.
constexpr qsizetype ScreensCached = 8;
constexpr qsizetype LeastCacheBytes = 8 << 20;
constexpr qsizetype MostCacheBytes = 48 << 20;
constexpr int MaxTextureSide = 4096;
/// The share of the budget that painted texts may take.
constexpr qsizetype TextShareDivisor = 4;

// Fill amounts are rounded to this many steps, so that a running timer reuses its images.
constexpr int FillSteps = 200;

// The size at which the colour emoji font holds its bitmaps.
constexpr int GlyphPixelSize = 109;

qsizetype CacheBytesForScreen() {
    if (!Screen::HasCanvas()) return MostCacheBytes;

    const qreal pixelsPerUnit = Screen::PixelsPerUnit();
    const qreal pixels = Screen::Width() * pixelsPerUnit * Screen::Height() * pixelsPerUnit;
    return std::clamp(ScreensCached * static_cast<qsizetype>(pixels) * 4, LeastCacheBytes, MostCacheBytes);
}

/// A graphic's node lets go of its copies of the images only when the window draws, after the frame in which the
/// graphic let go of them: the cache looks at the end of that frame and of the next.
constexpr int FramesToTrimAfterLettingGo = 2;
/// Not the cache's own: graphics are destroyed after it when the application ends, and must not make it again.
int framesToTrim = 0;

/// Images by key, the one asked for last first. The budget bounds what the images take up, those on show included:
/// a picture that a graphic still holds costs its bytes whether the cache keeps it or not, so it is kept, and those
/// that only the cache holds go, the least lately asked for first, until the whole is within the budget again.
class RecentImages {
public:
    RecentImages() {
        // Graphics let go of their images when they are hidden or destroyed, which may leave the cache over its
        // budget with nobody asking for a picture; only then does it look, at the end of a frame.
        _frameEnd = FrameClock::OnPhase(FramePhase::End, [this] {
            if (framesToTrim == 0) return;
            --framesToTrim;
            if (Trim()) framesToTrim = 0;
        });
    }

    const PlacedImage* Find(const QString& key) {
        const auto found = _byKey.find(key);
        if (found == _byKey.end()) return nullptr;

        _images.splice(_images.begin(), _images, found.value());
        return &_images.front().Placed;
    }

    void Insert(const QString& key, const PlacedImage& placed, bool text) {
        if (const auto found = _byKey.find(key); found != _byKey.end()) Erase(found.value());
        _images.push_front({key, placed, text});
        _byKey.insert(key, _images.begin());
        _bytes += placed.Image.sizeInBytes();
        if (text) _textBytes += placed.Image.sizeInBytes();
        Trim();
    }

    void SetBudget(qsizetype bytes) {
        _budget = bytes;
        Trim();
    }

    qsizetype Bytes() const { return _bytes; }
    qsizetype TextBytes() const { return _textBytes; }

private:
    struct Entry {
        QString Key;
        PlacedImage Placed;
        bool Text = false;
    };
    using Position = std::list<Entry>::iterator;

    /// Whether the cache is within its budget, and its texts within their share. The software renderer's copies of
    /// images at the sizes at which they are shown count as pictures too, and the cache gives way to them.
    bool Trim() {
        const qsizetype textBudget = _budget / TextShareDivisor;
        for (auto entry = _images.end(); _textBytes > textBudget && entry != _images.begin();) {
            --entry;
            if (entry->Text && entry->Placed.Image.isDetached()) entry = Erase(entry);
        }
        const qsizetype budget = std::max<qsizetype>(0, _budget - ResizedCopyBytes());
        for (auto entry = _images.end(); _bytes > budget && entry != _images.begin();) {
            --entry;
            // Only the cache holds the pixels of a detached image; dropping any other would free nothing.
            if (entry->Placed.Image.isDetached()) entry = Erase(entry);
        }
        return _bytes <= budget && _textBytes <= textBudget;
    }

    Position Erase(Position entry) {
        _bytes -= entry->Placed.Image.sizeInBytes();
        if (entry->Text) _textBytes -= entry->Placed.Image.sizeInBytes();
        _byKey.remove(entry->Key);
        return _images.erase(entry);
    }

    std::list<Entry> _images;
    QHash<QString, Position> _byKey;
    qsizetype _bytes = 0;
    qsizetype _textBytes = 0;
    qsizetype _budget = CacheBytesForScreen();
    Vantor::Subscription _frameEnd;
};

struct Pictures {
    std::map<QString, QSvgRenderer> Files;
    RecentImages Images;
    Vantor::Subscription ScreenChanged =
        Screen::Changed().Subscribe([this] { Images.SetBudget(CacheBytesForScreen()); });
};

struct Drawing {
    QSvgRenderer& File;
    QString Element;
};

Drawing FindDrawing(const QString& source) {
    const QString name = source.section(u'#', 0, 0);
    const QString element = source.section(u'#', 1);
    QSvgRenderer& file = Service<Pictures>().Files[name];
    if (!file.isValid()) file.load(Assets::Require(name, {"svg"}));
    if (!file.isValid() || (!element.isEmpty() && !file.elementExists(element))) {
        throw Vantor::FileNotFoundException("Missing picture '" + source.toStdString() + "'");
    }
    return {file, element};
}

QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int left = 0;
        int right = image.width();
        while (left < right && qAlpha(row[left]) == 0) ++left;
        while (left < right && qAlpha(row[right - 1]) == 0) --right;
        bounds |= QRect(left, y, right - left, left < right ? 1 : 0) & image.rect();
    }
    return bounds;
}

// Cropped to its ink, since fonts place glyphs unevenly in their boxes. Glyphs without colours are white.
QImage GlyphImage(const QString& source) {
    return CachedImage(source, [&] {
        QFont font;
        font.setFamilies({"Noto Color Emoji", "Noto Sans"});
        font.setPixelSize(GlyphPixelSize);
        const QString text = source.mid(GlyphPrefix.size());

        const int width = qCeil(QFontMetricsF(font).horizontalAdvance(text)) + GlyphPixelSize;
        QImage canvas = TransparentImage({width, 2 * GlyphPixelSize});
        {
            QPainter painter(&canvas);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(canvas.rect(), Qt::AlignCenter, text);
        }

        const QRect ink = InkBounds(canvas);
        if (ink.isEmpty()) throw Vantor::FileNotFoundException("Missing picture '" + source.toStdString() + "'");
        return canvas.copy(ink.adjusted(-1, -1, 1, 1));
    });
}

QImage PaintPlain(const QString& source, QSize pixels) {
    if (source.startsWith(GlyphPrefix))
        return GlyphImage(source).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const Drawing drawing = FindDrawing(source);
    QImage image = TransparentImage(pixels);
    QPainter painter(&image);
    if (drawing.Element.isEmpty()) {
        drawing.File.render(&painter, image.rect());
    } else {
        drawing.File.render(&painter, drawing.Element, image.rect());
    }
    return image;
}

void Colorize(QImage& image, QRgb tint, bool flat) {
    constexpr int Full = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            // Channels are premultiplied, so white is the alpha value.
            const int alpha = qAlpha(pixel);
            const QRgb base = flat ? qRgb(alpha, alpha, alpha) : pixel;
            pixel = qRgba(qRed(base) * qRed(tint) / Full, qGreen(base) * qGreen(tint) / Full,
                          qBlue(base) * qBlue(tint) / Full, alpha);
        }
    }
}

void EraseUnfilled(QImage& image, FillMethod method, qreal amount) {
    const QRectF whole = image.rect();
    QPainterPath unfilled;
    if (method == FillMethod::Horizontal) {
        unfilled.addRect(whole.adjusted(whole.width() * amount, 0, 0, 0));
    } else if (method == FillMethod::Vertical) {
        unfilled.addRect(whole.adjusted(0, 0, 0, -whole.height() * amount));
    } else {
        const qreal reach = std::max(whole.width(), whole.height());
        unfilled.moveTo(whole.center());
        unfilled.arcTo(QRectF(whole.center() - QPointF(reach, reach), QSizeF(reach, reach) * 2), 90,
                       360 * (1 - amount));
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(unfilled, Qt::black);
}

} // namespace

QSizeF NaturalPictureSize(const QString& source) {
    if (source.startsWith(GlyphPrefix)) return GlyphImage(source).size();

    const Drawing drawing = FindDrawing(source);
    return (drawing.Element.isEmpty() ? drawing.File.viewBoxF() : drawing.File.boundsOnElement(drawing.Element)).size();
}

QImage RasterizePicture(const QString& source, QSize pixels, const PictureLook& look) {
    const QString key = source + u'|' + QString::number(pixels.width()) + u'x' + QString::number(pixels.height());
    const auto plain = [&] { return CachedImage(key, [&] { return PaintPlain(source, pixels); }); };

    const QRgb tint = look.Tint.rgb();
    const bool colored = look.Flat || tint != QColor(Qt::white).rgb();
    const int steps =
        look.Filling == FillMethod::None ? FillSteps : qRound(std::clamp(look.FillAmount, 0.0, 1.0) * FillSteps);
    if (!colored && steps == FillSteps) return plain();

    return CachedImage(key + QString::asprintf("|%x|%d|%d|%d", tint, look.Flat, static_cast<int>(look.Filling), steps),
                       [&] {
                           QImage image = plain();
                           if (colored) Colorize(image, tint, look.Flat);
                           if (steps < FillSteps)
                               EraseUnfilled(image, look.Filling, static_cast<qreal>(steps) / FillSteps);
                           return image;
                       });
}

QImage CachedImage(const QString& key, const std::function<QImage()>& paint) {
    RecentImages& cache = Service<Pictures>().Images;
    if (const PlacedImage* cached = cache.Find(key)) return cached->Image;

    const PlacedImage* kept = LaunchPictures::Find(key);
    const QImage image = kept ? kept->Image : paint();
    LaunchPictures::Keep(key, {image}, /*paintedAnew=*/!kept);
    cache.Insert(key, {image}, /*text=*/false);
    return image;
}

PlacedImage CachedText(const QString& key, const std::function<PlacedImage()>& paint) {
    RecentImages& cache = Service<Pictures>().Images;
    // Apart from the pictures' keys, which start with an asset's name.
    const QString textKey = QStringLiteral("text|") + key;
    if (const PlacedImage* cached = cache.Find(textKey)) return *cached;

    const PlacedImage* kept = LaunchPictures::Find(textKey);
    const PlacedImage placed = kept ? *kept : paint();
    LaunchPictures::Keep(textKey, placed, /*paintedAnew=*/!kept);
    cache.Insert(textKey, placed, /*text=*/true);
    return placed;
}

void NoteImagesLetGo() {
    framesToTrim = FramesToTrimAfterLettingGo;
}

qsizetype CachedImageBytes() {
    return Service<Pictures>().Images.Bytes();
}

qsizetype CachedTextBytes() {
    return Service<Pictures>().Images.TextBytes();
}

QImage TransparentImage(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QRectF FitInside(QSizeF proportions, const QRectF& bounds) {
    QRectF fitted({}, proportions.scaled(bounds.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(bounds.center());
    return fitted;
}

QSize PixelsFor(QSizeF size, qreal pixelsPerUnit) {
    const auto side = [&](qreal length) { return std::clamp(qCeil(length * pixelsPerUnit), 1, MaxTextureSide); };
    return {side(size.width()), side(size.height())};
}

} // namespace Engine
