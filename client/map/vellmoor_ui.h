// The house view's own HUD elements, which show and hide together, and the context that each of them reads. It also
// prepares the offers side panel that stands in `offersPane`, once, when it starts.
#pragma once

#include <optional>
#include <vector>

#include "client/ui/navigation/ui_element.h"

namespace Client {

class IOffersManager;
class MenuController;
class OffersManager;

class VellmoorUi : public Engine::Component, public IUiContext {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("client/shop/offers/offers_manager.h")
    Q_MOC_INCLUDE("client/ui/popups/menu_controller.h")
    ENGINE_REFERENCES(Client::UiElement, elements)
    /// Where the offers side panel stands; the panel is a component below it.
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, offersPane)
    /// The scene's services; without them, those that the scene holds.
    ENGINE_OPTIONAL_REFERENCE(Client::OffersManager, offersManager)
    ENGINE_OPTIONAL_REFERENCE(Client::MenuController, menuController)

public:
    void Show();
    void Hide();
    /// While the whole HUD is put away, as in the decoration mode, the house view's own elements and the offers panel
    /// go with it; they come back as they were.
    void PutAway();
    void BringBack();
    bool IsPutAway() const { return _putAway.has_value(); }

    /// Null while the scene has none.
    IOffersManager* OffersManager() const override;
    Client::MenuController* MenuController() const;
    Vantor::Ptr<GameLogic::PlayerGarageCleanupEventsModel> GarageCleanupModel() const override;

protected:
    void Start() override;

private:
    struct Shown {
        Engine::Ref<QQuickItem> Object;
        bool WasActive = false;
    };
    std::optional<std::vector<Shown>> _putAway;
};

} // namespace Client
