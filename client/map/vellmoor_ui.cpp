#include "client/map/vellmoor_ui.h"

#include "client/app/session/vantor_client.h"
#include "logic/player/player_model.h"

namespace Client {

void VellmoorUi::Start() {
    for (UiElement* element : _elements) element->Initialize(*this);
}

void VellmoorUi::Show() {
    for (UiElement* element : _elements) element->TryEnable();
}

void VellmoorUi::Hide() {
    for (UiElement* element : _elements) element->Disable();
}

Vantor::Ptr<GameLogic::PlayerGarageCleanupEventsModel> VellmoorUi::GarageCleanupModel() const {
    const auto player = VantorClient::PlayerModel();
    return player ? &*player->GarageCleanupEvents : nullptr;
}

} // namespace Client
