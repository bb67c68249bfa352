// The side panel of the house view: a button for each active offer group whose placement begins with the panel's
// prefix, each counting down to its group's end and opening the group's popup. It waits for the store, and rebuilds
// whenever the offers change or the nearest group ends.
#pragma once

#include "client/shop/offers/offer_ui_services.h"
#include "client/shop/offers/offers_manager.h"
#include "client/ui/timers/timer_control.h"
#include "engine/scene/component.h"
#include "sdk/core/events/subscription.h"

namespace Client {

class IPurchaseManager;
class MenuController;
class StaticOfferPopupsLibrary;

class OfferButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::TimerControl, buttonTimer)

public:
    /// Counts down to the group's end, or hides the timer when the group has none.
    void Initialize(const ActiveOfferGroupPtr& buttonGroup);
    Q_INVOKABLE void OnClick();

    const ActiveOfferGroupPtr& Group() const { return _offerGroup; }
    Vantor::Event<const ActiveOfferGroupPtr&> Clicked;

Q_SIGNALS:
    void clicked();

private:
    ActiveOfferGroupPtr _offerGroup;
};

class OffersSidePanel : public Engine::Component, public IOffersSidePanel {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, mountTransform)
    ENGINE_STRING(placementPrefix, "SidePanel")

public:
    /// With the game's library of offer looks.
    void Initialize(IOffersManager& offers, IPurchaseManager& purchases, MenuController& menus) override;
    void Initialize(IOffersManager& offers, IPurchaseManager& purchases, MenuController& menus,
                    const StaticOfferPopupsLibrary& popupsLibrary);

protected:
    /// The panel starts again whenever it is shown, so that it never shows what was true while it was away.
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine UpdateRoutine();
    ActiveOfferGroups ActiveGroups() const;
    void InitializeView(const ActiveOfferGroups& groups);
    void OnOfferSetUpdated(bool purchaseHappened);
    void OnOfferButtonClicked(const ActiveOfferGroupPtr& group);

    IOffersManager* _offersManager = nullptr;
    IPurchaseManager* _purchaseManager = nullptr;
    MenuController* _menuController = nullptr;
    const StaticOfferPopupsLibrary* _offerPopupsLibrary = nullptr;
    bool _isInitialized = false;
    bool _offersChanged = false;
    Vantor::Subscription _offersSetUpdated;
    Vantor::Subscriptions _buttonClicks;
};

} // namespace Client
