// A named point of the map that the camera can be sent to. Its object carries the tag "CameraMoveTarget".
#pragma once

#include "engine/scene/component.h"
#include "logic/player/story/camera_targets.h"

namespace Client {

class CameraMoveTarget : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The name of a `CameraTargetName`.
    ENGINE_STRING(cameraTargetName, "None")

public:
    /// `None` for a name that is not a target.
    GameLogic::CameraTargetName CameraTargetName() const {
        return Vantor::TryParseEnum<GameLogic::CameraTargetName>(_cameraTargetName).ValueOrDefault();
    }
};

} // namespace Client
