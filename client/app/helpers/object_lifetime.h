// Components that decide how long their object lives.
#pragma once

#include "engine/scene/component.h"

namespace Client {

namespace EngineExtensions {
/// True for an object that no loaded scene holds: a template's object, made but never put on the screen.
bool IsAssetTemplate(Engine::ObjectArg object);
} // namespace EngineExtensions

class KeepAliveDuringSceneChanges : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
};

/// Destroys its object on waking if another active one has the same name, so that a scene which is loaded again does
/// not bring a second copy of something persistent.
class KeepOnlyOneInstance : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
};

/// Lasts for one frame.
class SelfDeletingObject : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

} // namespace Client
