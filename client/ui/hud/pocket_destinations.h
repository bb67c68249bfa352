// Where items land that fly into a pocket: on the pocket button while a board is shown, else on the way to the board.
#pragma once

#include "client/board/flights/reward_destination.h"
#include "client/ui/hud/navigation_controller.h"

namespace Client {

class PocketButton : public Engine::Component, public IRewardDestination {
    Q_OBJECT
    QML_ELEMENT

public:
    void StartReceiving() override {}
    void FinishReceiving() override { NavigationController::Instance()->RecheckPocketItemIcon(); }
};

class BoardButton : public PocketButton {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Client
