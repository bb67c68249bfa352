// What the HUD's decoration button does on the house view: it clears the HUD away, shows the droplets of the slots for
// which the player owns something, moves the camera to the nearest of them and opens the decoration editing mode.
#pragma once

#include "engine/scene/component.h"
#include "sdk/core/events/subscription.h"

namespace Client {

class DecorationHudButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;

private:
    Vantor::Subscription _registration;
};

} // namespace Client
