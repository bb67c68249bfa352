/*
 * Paints a slab as rounded fills laid over each other: shadow, border, lip, face and gloss.
 * Compose works out the area they cover and paints them into one image, unless the cache has one
 * under the key that LookKey builds. The painting methods work in the item's units, which
 * Compose's transform turns into pixels.
 */
#include "engine/graphics/plate.h"

#include <QPainter>
#include <algorithm>

#include "engine/graphics/picture_cache.h"

namespace Engine {
namespace {

// A shadow is a stack of faint, ever larger slabs, dropped by a share of its spread.
constexpr int ShadowLayers = 8;
constexpr qreal ShadowDrop = 0.4;
const QColor ShadowLayerColor(48, 22, 4, 10);

constexpr qreal GlossInset = 0.07; // of the face's smaller side
constexpr qreal GlossFade = 0.25;  // what is left of the highlight at its lower edge

void FillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush) {
    if (rect.isEmpty()) return;
    // An empty rectangle has been turned away by now, so the upper limit is above zero. A border
    // wider than the corner radius leads to a negative radius here, which becomes a square corner.
    radius = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    painter.setBrush(brush);
    painter.drawRoundedRect(rect, radius, radius);
}

QLinearGradient Downwards(const QRectF& rect, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setStops({{0, top}, {1, bottom}});
    return gradient;
}

QRectF Grown(const QRectF& rect, qreal by) {
    return rect.adjusted(-by, -by, by, by);
}

QColor White(qreal alpha) {
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(alpha));
}

} // namespace

void Plate::Compose(std::vector<PlacedImage>& images, qreal pixelsPerUnit) {
    if (size().isEmpty()) return;

    // A clear pixel all round keeps the edges smooth when the plate is turned or scaled. A square one has none, so that
    // it can cover the screen.
    const qreal fringe = _radius > 0 ? 1 / pixelsPerUnit : 0;
    // With a shadow of 10 the lowest edge lies 10 + 0.4 * 10 = 14 below the item, hence the extra
    // room at the bottom alone.
    const QRectF area = Grown(boundingRect(), _shadow + fringe).adjusted(0, 0, 0, _shadow * ShadowDrop);
    const QSize pixels = PixelsFor(area.size(), pixelsPerUnit);

    const auto paint = [&] {
        QImage image = TransparentImage(pixels);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
        painter.translate(-area.topLeft());

        const qreal radius = std::min({_radius, width() / 2, height() / 2});
        if (_shadow > 0) PaintShadow(painter, radius);
        PaintBody(painter, radius);
        return image;
    };
    images.push_back({CachedImage(LookKey(pixels), paint), area});
}

// Whatever the painting reads must be part of the key, or a changed plate would get the image of
// its old look. An unset bottom colour gives 0, which no set one can, as rgb() has full alpha.
QString Plate::LookKey(QSize pixels) const {
    return QString::asprintf("plate|%d|%d|%g|%g|%g|%x|%x|%x|%g|%g|%x|%g|%g", pixels.width(), pixels.height(), width(),
                             height(), _radius, Color().rgb(), _bottomColor.isValid() ? _bottomColor.rgb() : 0,
                             _borderColor.rgba(), _borderWidth, _lip, _lipColor.rgba(), _gloss, _shadow);
}

void Plate::PaintShadow(QPainter& painter, qreal radius) const {
    const QRectF dropped = boundingRect().translated(0, _shadow * ShadowDrop);
    for (int layer = 0; layer < ShadowLayers; ++layer) {
        // For a shadow of 10 the spread falls from 10 in steps of 1.75 to -2.25, so the layers
        // pile up, and the shadow darkens, towards the middle.
        const qreal spread = _shadow * (1 - (1 + ShadowDrop) * layer / ShadowLayers);
        FillRounded(painter, Grown(dropped, spread), radius + spread, ShadowLayerColor);
    }
}

void Plate::PaintBody(QPainter& painter, qreal radius) const {
    if (_borderWidth > 0) FillRounded(painter, boundingRect(), radius, _borderColor);

    const QRectF inner = Grown(boundingRect(), -_borderWidth);
    const qreal innerRadius = radius - _borderWidth;
    if (_lip != 0) FillRounded(painter, inner, innerRadius, _lipColor);

    // A lip of 6 takes 6 off the bottom of the face and one of -6 takes 6 off its top; the lip
    // colour painted beneath shows there.
    const QRectF face = inner.adjusted(0, std::max(-_lip, 0.0), 0, -std::max(_lip, 0.0));
    const QColor top = Color().rgb();
    FillRounded(painter, face, innerRadius, Downwards(face, top, _bottomColor.isValid() ? _bottomColor.rgb() : top));
    if (_gloss <= 0) return;

    const qreal inset = std::min(face.width(), face.height()) * GlossInset;
    QRectF highlight = Grown(face, -inset);
    highlight.setHeight(highlight.height() / 2);
    highlight.adjust(inset, 0, -inset, 0);
    FillRounded(painter, highlight, innerRadius - inset,
                Downwards(highlight, White(_gloss), White(_gloss * GlossFade)));
}

} // namespace Engine
