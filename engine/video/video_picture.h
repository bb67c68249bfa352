// Shows the pictures of a film, filling its item and cutting off what stands over, as a film fills a phone's screen.
#pragma once

#include "engine/graphics/graphic.h"

namespace Engine {

class VideoPicture : public Graphic {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VideoPicture(QQuickItem* parent = nullptr) : Graphic(parent) { setClip(true); }

    /// A null picture shows nothing.
    void SetImage(QImage image);

protected:
    void Compose(std::vector<PlacedImage>& images, qreal pixelsPerUnit) override;

private:
    QImage _image;
};

} // namespace Engine
