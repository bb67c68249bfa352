// A sheet of colour over the whole screen.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/scene/component.h"

namespace Client {

class Overlay : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(Engine::Graphic, image)

public:
    void Show(const QColor& color) {
        if (_image) _image->SetColor(color);
        Engine::SetActive(this, true);
    }

    void Hide() { Engine::SetActive(this, false); }
};

} // namespace Client
