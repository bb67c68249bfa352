// What the account's screens keep running in the main scene: the settings' HUD button, and the answer to a sign-in
// whose account belongs to another player.
#pragma once

#include "engine/scene/component.h"
#include "sdk/core/events/subscription.h"

namespace Client {

class AccountServices : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;

private:
    Vantor::Subscriptions _subscriptions;
};

} // namespace Client
