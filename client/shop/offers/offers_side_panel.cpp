/*
 * Keeps a column of offer buttons in step with the offers manager through a single routine, which
 * reads the active groups, rebuilds the buttons and then waits until the offers change or the
 * nearest expiry passes. The manager's event only raises a flag, so the buttons are rebuilt
 * nowhere but in that routine. A click goes from the button through its event to the panel, which
 * opens the group's popup.
 */
#include "client/shop/offers/offers_side_panel.h"

#include "client/app/session/vantor_client.h"
#include "client/shop/offers/offer_impressions.h"
#include "client/shop/offers/offer_popup_container.h"
#include "client/shop/offers/offer_popups_library.h"
#include "client/shop/offers/offer_ui_services.h"
#include "client/shop/purchase_manager.h"
#include "engine/frame/routine.h"
#include "engine/scene/lookup.h"
#include "engine/scene/templates.h"
#include "logic/player/player_model.h"
#include "logic/shop/offers/quillory_offer_group_info.h"

namespace Client {

void OfferButton::Initialize(const ActiveOfferGroupPtr& buttonGroup) {
    _offerGroup = buttonGroup;
    const auto& activation = buttonGroup->Activation();
    _buttonTimer->Initialize(activation ? activation->EndAt : TimerControl::OptionalTime());
}

void OfferButton::OnClick() {
    Q_EMIT clicked();
    Clicked.Invoke(_offerGroup);
}

void OffersSidePanel::Initialize(IOffersManager& offers, IPurchaseManager& purchases, MenuController& menus) {
    Initialize(offers, purchases, menus, OfferPopups());
}

void OffersSidePanel::Initialize(IOffersManager& offers, IPurchaseManager& purchases, MenuController& menus,
                                 const StaticOfferPopupsLibrary& popupsLibrary) {
    _offersManager = &offers;
    _purchaseManager = &purchases;
    _menuController = &menus;
    _offerPopupsLibrary = &popupsLibrary;
    _isInitialized = true;
    _offersSetUpdated = offers.OffersSetUpdated.Subscribe(this, &OffersSidePanel::OnOfferSetUpdated);
}

void OffersSidePanel::OnEnable() {
    StartRoutine(UpdateRoutine());
}

void OffersSidePanel::OnDestroy() {
    _offersSetUpdated = {};
    _buttonClicks.Clear();
}

ActiveOfferGroups OffersSidePanel::ActiveGroups() const {
    // The filter carries its own copy of the prefix. With the default "SidePanel", a placement
    // "SidePanelLeft" passes and "OffersPopup" does not.
    const std::string prefix = _placementPrefix;
    return _offersManager->GetActiveOffers(
        [prefix](Vantor::OfferPlacementId placement) { return placement.ToString().starts_with(prefix); });
}

Engine::Routine OffersSidePanel::UpdateRoutine() {
    // The flag is tested first because the purchase manager is null until Initialize has run.
    co_await Engine::WaitUntil([this] { return _isInitialized && _purchaseManager->ReadyForPurchases(); });
    while (Engine::IsActive(this)) {
        const ActiveOfferGroups groups = ActiveGroups();
        const Vantor::Nullable<Vantor::VantTime> expiry = OffersExtensions::NearestExpiryTime(groups);
        InitializeView(groups);
        // Ends when the panel goes inactive, the offers change or the player's time reaches the
        // expiry: for an expiry of 1000 it waits at 999 and rebuilds at 1000. Without an expiry or
        // a player model, only the first two can end it.
        co_await Engine::WaitUntil([this, expiry] {
            if (!Engine::IsActive(this) || _offersChanged) return true;
            const auto player = VantorClient::PlayerModel();
            return expiry && player && player->CurrentTime() >= *expiry;
        });
        // Cleared before the loop reads the groups again, so a change that comes after that read
        // ends the next wait at once.
        _offersChanged = false;
    }
}

void OffersSidePanel::InitializeView(const ActiveOfferGroups& groups) {
    _buttonClicks.Clear();
    for (QQuickItem* child : Engine::ChildrenOf(_mountTransform)) {
        // Children of the mount that carry no OfferButton are left in place.
        if (Engine::GetComponent<OfferButton>(child)) Engine::DestroyObject(child);
    }
    for (const ActiveOfferGroupPtr& group : groups) {
        auto* button =
            Engine::Instantiate<OfferButton>(_offerPopupsLibrary->GetGroupButton(group->Visuals()), _mountTransform);
        button->Initialize(group);
        _buttonClicks += button->Clicked.Subscribe(this, &OffersSidePanel::OnOfferButtonClicked);
    }
}

void OffersSidePanel::OnOfferSetUpdated(bool purchaseHappened) {
    // Set for every change, while impressions are reported here only after a purchase.
    _offersChanged = true;
    if (!purchaseHappened) return;
    if (const auto player = VantorClient::PlayerModel()) {
        GenericAnalyticsExtensions::OffersImpressionsToDPL2(*player, ActiveGroups(), false);
    }
}

void OffersSidePanel::OnOfferButtonClicked(const ActiveOfferGroupPtr& group) {
    if (_menuController->RefusesClick(this)) return;

    ShowOfferGroupPopup(*_menuController, group);
    if (const auto player = VantorClient::PlayerModel()) {
        GenericAnalyticsExtensions::OffersImpressionsToDPL2(*player, {group}, false);
    }
}

} // namespace Client
