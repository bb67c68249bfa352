// Makes the to-do list a little larger on a screen of exactly the tablet's shape, where it would look lost.
#pragma once

#include "engine/scene/component.h"

namespace Client {

class ToDoPopupScaler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(float, aspectRatioThreshold, 0.75f)

public:
    static constexpr float TabletScale = 1.15f;

protected:
    void Start() override;
};

} // namespace Client
