// Pictures, rasterized once for each size and colouring and shared by everything that shows them. A source is
// the name of an SVG asset ("icons/coin"), "sheet#id" for one of its elements, or "glyph:🌻" for a character.
#pragma once

#include <QColor>
#include <QImage>
#include <functional>

#include "engine/graphics/fill_method.h"
#include "engine/graphics/image_nodes.h"

namespace Engine {

struct PictureLook {
    QColor Tint = Qt::white; // multiplies red, green and blue; its alpha is left to whoever draws the picture
    bool Flat = false;       // the whole silhouette in the tint colour
    FillMethod Filling = FillMethod::None;
    qreal FillAmount = 1;
};

/// Both throw an error that names a missing source.
QSizeF NaturalPictureSize(const QString& source);
QImage RasterizePicture(const QString& source, QSize pixels, const PictureLook& look = {});

/// The image that `key` stands for, painted by `paint` unless it is among those used lately.
QImage CachedImage(const QString& key, const std::function<QImage()>& paint);
/// A painted text and where it lies, kept within the same budget as the pictures. Texts take at most a share of it of
/// their own, so that a countdown, whose text is new every second, never pushes the pictures out.
PlacedImage CachedText(const QString& key, const std::function<PlacedImage()>& paint);
/// Tells the cache that images may no longer be held but by it, so that it keeps to its budget by the frame's end.
void NoteImagesLetGo();
/// What the images that are kept for that take up, those still on show included, texts among them.
qsizetype CachedImageBytes();
/// What the texts among them take up.
qsizetype CachedTextBytes();

QImage TransparentImage(QSize pixels);

/// The largest rectangle of the given proportions in the middle of `bounds`.
QRectF FitInside(QSizeF proportions, const QRectF& bounds);

/// Whole pixels that cover the size, kept within what any graphics card takes as a texture.
QSize PixelsFor(QSizeF size, qreal pixelsPerUnit);

} // namespace Engine
