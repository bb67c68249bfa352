// The house view's own HUD elements, which show and hide together.
#pragma once

#include "client/ui/hud/ui_element.h"

namespace Client {

class VellmoorUi : public Engine::Component, public IUiContext {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCES(Client::UiElement, elements)

public:
    void Show();
    void Hide();

    Vantor::Ptr<GameLogic::PlayerGarageCleanupEventsModel> GarageCleanupModel() const override;

protected:
    void Start() override;
};

} // namespace Client
