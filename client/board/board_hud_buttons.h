// What the board's buttons in the HUD do: the inventory button opens the board's inventory, and the pocket button puts
// the first item that waits in the pocket onto the board. The board's view holds this, so that the buttons answer
// while a board can be shown.
#pragma once

#include "engine/scene/component.h"
#include "sdk/core/events/subscription.h"

namespace Client {

class BoardHudButtons : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;

private:
    Vantor::Subscription _registration;
};

} // namespace Client
