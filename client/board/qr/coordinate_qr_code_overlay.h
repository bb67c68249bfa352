// A code that gives points on the screen, such as the corners of the board, so that a test can find the cells.
#pragma once

#include <QVector2D>
#include <span>

#include "engine/scene/component.h"

namespace Client {

class QrCodeImage;

class CoordinateQrCodeOverlay : public Engine::Component {
public:
    static constexpr int PixelsPerBlock = 5;
    static constexpr float QrSize = 200;

    /// Over the target, made or re-used, and `QrSize` square.
    static CoordinateQrCodeOverlay* AddTo(QQuickItem* target, std::span<const QVector2D> points);
    static void RemoveFrom(QQuickItem* target);

    void Initialize(std::span<const QVector2D> points);

    QrCodeImage& imageComponent() const;
};

} // namespace Client
