/*
 * Keeps the film's current picture and, when composed, places it centred and scaled until it
 * covers the whole item.
 */
#include "engine/video/video_picture.h"

namespace Engine {

void VideoPicture::SetImage(QImage image) {
    _image = std::move(image);
    Repaint();
}

void VideoPicture::Compose(std::vector<PlacedImage>& images, qreal /*pixelsPerUnit*/) {
    if (_image.isNull() || size().isEmpty()) return;

    // A 100 by 100 picture in a 200 by 100 item becomes 200 by 200, so its rectangle starts at y =
    // -50.
    const QSizeF covering = QSizeF(_image.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRectF rect((width() - covering.width()) / 2, (height() - covering.height()) / 2, covering.width(),
                      covering.height());
    images.push_back({.Image = _image, .Rect = rect});
}

} // namespace Engine
