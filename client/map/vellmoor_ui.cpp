/*
 * Passes start, show and hide on to the HUD elements, and can switch their objects and the offers
 * pane off together and later restore each one's earlier state. `_putAway` holds those states and
 * is also the flag that the HUD is put away. The service getters prefer the scene's own
 * references.
 */
#include "client/map/vellmoor_ui.h"

#include "client/app/session/vantor_client.h"
#include "client/shop/iap_manager.h"
#include "client/shop/offers/offer_ui_services.h"
#include "client/shop/offers/offers_manager.h"
#include "client/ui/popups/menu_controller.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace Engine;

void VellmoorUi::Start() {
    IOffersManager* offers = OffersManager();
    Client::MenuController* menus = MenuController();
    IOffersSidePanel* panel =
        _offersPane ? GetComponentInChildren<IOffersSidePanel>(_offersPane, Search::All) : nullptr;
    IAPManager* purchases = IAPManager::Existing();
    // The panel is prepared only if it and all three services exist at this moment; `Start` does
    // not try again.
    if (panel && offers && menus && purchases) panel->Initialize(*offers, *purchases, *menus);

    for (UiElement* element : _elements) element->Initialize(*this);
}

void VellmoorUi::Show() {
    for (UiElement* element : _elements) element->TryEnable();
}

void VellmoorUi::Hide() {
    for (UiElement* element : _elements) element->Disable();
}

void VellmoorUi::PutAway() {
    // A second call would record every object as inactive, and `BringBack` would then leave them
    // all hidden.
    if (_putAway) return;

    std::vector<QQuickItem*> objects;
    for (UiElement* element : _elements) objects.push_back(element->Object());
    if (_offersPane) objects.push_back(_offersPane);
    _putAway.emplace();
    for (QQuickItem* object : objects) {
        _putAway->push_back({object, IsActiveSelf(object)});
        SetActive(object, false);
    }
}

void VellmoorUi::BringBack() {
    // Without a `PutAway` before it the list is empty, so the call does nothing.
    for (const Shown& shown : _putAway.value_or(std::vector<Shown>{})) {
        if (shown.Object) SetActive(shown.Object, shown.WasActive);
    }
    _putAway.reset();
}

IOffersManager* VellmoorUi::OffersManager() const {
    return _offersManager ? _offersManager.Get() : Client::OffersManager::Existing();
}

MenuController* VellmoorUi::MenuController() const {
    return _menuController ? _menuController.Get() : Client::MenuController::Existing();
}

Vantor::Ptr<GameLogic::PlayerGarageCleanupEventsModel> VellmoorUi::GarageCleanupModel() const {
    const auto player = VantorClient::PlayerModel();
    return player ? &*player->GarageCleanupEvents : nullptr;
}

} // namespace Client
