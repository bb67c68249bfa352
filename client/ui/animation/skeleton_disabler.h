// A switch, set in the scene, that takes characters, skeletons and their texts off the screen as the scene wakes.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/scene/component.h"

namespace Client {

class SkeletonDisabler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(bool, disabled, false)
    ENGINE_REFERENCES(QQuickItem, characters)
    ENGINE_REFERENCES(QQuickItem, skeletons)
    /// Made transparent, so that they keep their places and still take presses.
    ENGINE_REFERENCES(Engine::Graphic, uiElements)
    ENGINE_REFERENCES(QQuickItem, uiTexts)

protected:
    void Awake() override;
};

} // namespace Client
