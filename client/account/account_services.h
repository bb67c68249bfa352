// What the account's screens keep running in the main scene: the settings' HUD button, the answer to a sign-in
// whose account belongs to another player, and the settings opened again in a scene that a new language rebuilt.
#pragma once

#include "engine/frame/routine.h"
#include "engine/scene/component.h"
#include "sdk/core/events/subscription.h"

namespace Client {

class AccountServices : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine ReopenSettings();

    Vantor::Subscriptions _subscriptions;
};

} // namespace Client
