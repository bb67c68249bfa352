// The picture of a QR code, drawn module by module without smoothing so that a camera or a test can read it at any
// size.
#pragma once

#include <memory>

#include "engine/graphics/graphic.h"
#include "engine/scene/component.h"

namespace Client {

class QrCodeImage : public Engine::Graphic {
    Q_OBJECT

public:
    using Graphic::Graphic;

    /// The image that a component of a code stands on. Throws when its object is none.
    static QrCodeImage& Of(const Engine::Component& component);

    /// Stretched over the whole item. Null shows nothing.
    void SetTexture(std::shared_ptr<const QImage> texture);
    const std::shared_ptr<const QImage>& Texture() const { return _texture; }

private:
    void Compose(std::vector<Engine::PlacedImage>& images, qreal pixelsPerUnit) override;

    std::shared_ptr<const QImage> _texture;
};

} // namespace Client
