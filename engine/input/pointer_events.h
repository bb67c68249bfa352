// Presses and clicks on an object as signals, for QML that needs no class of its own:
// `PointerEvents { onClicked: popup.Close() }`.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Engine {

class PointerEvents : public Component, public IPointerHandler {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OBSERVABLE(bool, pressed)

public:
    void OnPointerDown(const PointerEvent&) override { _pressed = true; }
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }
    void OnPointerClick(const PointerEvent& event) override {
        if (!event.Dragging) Q_EMIT clicked();
    }

Q_SIGNALS:
    void clicked();

protected:
    void OnDisable() override { _pressed = false; }
};

} // namespace Engine
