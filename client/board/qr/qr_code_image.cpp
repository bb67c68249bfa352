/*
 * Shows a shared code picture stretched over the item. SetTexture swaps the picture and asks for a
 * repaint; Compose scales it to the item's size in pixels.
 */
#include "client/board/qr/qr_code_image.h"

#include "engine/graphics/picture_cache.h"
#include "sdk/core/exceptions.h"

namespace Client {

QrCodeImage& QrCodeImage::Of(const Engine::Component& component) {
    auto* image = qobject_cast<QrCodeImage*>(component.Object());
    if (!image) throw Vantor::InvalidOperationException("A QR code's component is not on a QR code's image.");
    return *image;
}

void QrCodeImage::SetTexture(std::shared_ptr<const QImage> texture) {
    _texture = std::move(texture);
    Repaint();
}

void QrCodeImage::Compose(std::vector<Engine::PlacedImage>& images, qreal pixelsPerUnit) {
    if (!_texture || _texture->isNull() || size().isEmpty()) return;

    const QSize pixels = Engine::PixelsFor(size(), pixelsPerUnit);
    // The fast transformation does not blend neighbouring pixels, so module edges stay hard.
    images.push_back({_texture->scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation), boundingRect()});
}

} // namespace Client
