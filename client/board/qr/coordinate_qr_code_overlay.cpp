/*
 * Shows points as a QR code in an overlay on a target item. AddTo draws the code anew each time,
 * so calling it again with other points updates the overlay already there.
 */
#include "client/board/qr/coordinate_qr_code_overlay.h"

#include "client/board/qr/qr_extensions.h"

namespace Client {

CoordinateQrCodeOverlay* CoordinateQrCodeOverlay::AddTo(QQuickItem* target, std::span<const QVector2D> points) {
    auto* overlay = QrExtensions::AddTo<CoordinateQrCodeOverlay>(target, "OverlayCoords", {QrSize, QrSize});
    overlay->Initialize(points);
    // Also an overlay that was there already: its size is the code's.
    overlay->Object()->setSize({QrSize, QrSize});
    return overlay;
}

void CoordinateQrCodeOverlay::RemoveFrom(QQuickItem* target) {
    QrExtensions::RemoveFrom<CoordinateQrCodeOverlay>(target);
}

void CoordinateQrCodeOverlay::Initialize(std::span<const QVector2D> points) {
    // PixelsPerBlock sets the resolution of the texture, not the size on screen, which AddTo fixes
    // at QrSize.
    imageComponent().SetTexture(QrExtensions::GenerateQrCode(points, PixelsPerBlock));
}

QrCodeImage& CoordinateQrCodeOverlay::imageComponent() const {
    return QrCodeImage::Of(*this);
}

} // namespace Client
