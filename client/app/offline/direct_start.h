// Two ways in which a scene that a developer opens directly comes by a session.
#pragma once

#include "engine/scene/component.h"

namespace Client {

/// Offline, makes the object that the start scene would have made, with a new player who is never stored.
class VantorOfflineSpawner : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Template, vantorParentToSpawn)

protected:
    void Awake() override;
};

/// Goes to the start scene, unless the SDK is there already.
class RerouteViaVantorStart : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
};

} // namespace Client
