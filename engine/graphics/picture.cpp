/*
 * Measures a source as soon as it is set, then turns it into a single placed image of the right
 * size, tint and fill whenever Compose runs.
 */
#include "engine/graphics/picture.h"

#include <algorithm>

#include "engine/frame/guard.h"
#include "engine/graphics/picture_cache.h"

namespace Engine {

void Picture::SetSource(QAnyStringView source) {
    if (source == _source) return;

    _source = source.toString();
    // Cleared first, so that a source that cannot be measured leaves no old size behind and
    // Compose adds nothing.
    _naturalSize = {0, 0};
    if (!source.isEmpty()) Guarded([&] { _naturalSize = NaturalPictureSize(_source); });
    setImplicitSize(_naturalSize.width(), _naturalSize.height());
    Repaint();
    Q_EMIT sourceChanged();
}

void Picture::SetFillAmount(qreal amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    if (std::exchange(_fillAmount, amount) != amount) Q_EMIT lookChanged();
}

void Picture::Compose(std::vector<PlacedImage>& images, qreal pixelsPerUnit) {
    if (_naturalSize.isEmpty() || size().isEmpty()) return;

    const QRectF rect = _preserveAspect ? FitInside(_naturalSize, boundingRect()) : boundingRect();
    const PictureLook look{Color(), _flat, _fillMethod, _fillAmount};
    // Maps x to width - x: in an item 100 wide, 10 lands on 90.
    const QTransform mirror = _mirrored ? QTransform(-1, 0, 0, 1, width(), 0) : QTransform();
    images.push_back({RasterizePicture(_source, PixelsFor(rect.size(), pixelsPerUnit), look), rect, mirror});
}

} // namespace Engine
