// The parts of a `PopupFrame` that the popup inside it moves and listens to. The frame declares them once, so that a
// popup's own QML names only what is its own.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/scene/component.h"

namespace Client {

class PopupFrameParts : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// What grows and shrinks.
    ENGINE_REFERENCE(QQuickItem, panel)
    /// What dims the screen behind the panel.
    ENGINE_REFERENCE(Engine::Graphic, overlay)

public:
    QQuickItem* Panel() const { return &*_panel; }
    Engine::Graphic* Overlay() const { return &*_overlay; }

Q_SIGNALS:
    /// The frame's close button was tapped. The popup in the frame goes back on it.
    void closeClicked();
};

} // namespace Client
