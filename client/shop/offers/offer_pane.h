// The view of one offer. A pane is a template chosen by the offer's display id; the pane components on its object
// draw the offer, and the pane raises purchase and information clicks. It never buys anything itself.
#pragma once

#include <functional>

#include "client/shop/offers/active_offers.h"
#include "client/shop/offers/offer_ui_services.h"
#include "logic/player/rewards/player_reward.h"
#include "sdk/core/events/event.h"
#include "sdk/core/events/subscription.h"

namespace Client {

/// A view that can fly the rewards it shows to the HUD.
class IAnimatesRewards {
public:
    virtual void AnimateRewards(std::function<void()> onCompletion) = 0;

protected:
    ~IAnimatesRewards() = default;
};

using RewardPtr = Vantor::Shared<const GameLogic::PlayerReward>;

class IOfferPaneComponent {
public:
    virtual void Initialize(const ActiveOfferPtr& activeOffer, const OfferUiServices& uiServices) = 0;

    Vantor::Event<const RewardPtr&> InfoClicked;

protected:
    ~IOfferPaneComponent() = default;
};

class OfferPane : public Engine::Component, public IAnimatesRewards {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const ActiveOfferPtr& offer, const OfferUiServices& uiServices, float paneScale = 1);
    /// Raises `PurchaseButtonClicked` while interaction is on.
    Q_INVOKABLE void OnPurchaseButton();
    /// Each pane component that animates rewards calls `onCompletion` once.
    void AnimateRewards(std::function<void()> onCompletion) override;

    const ActiveOfferPtr& Offer() const { return _activeOffer; }
    bool InteractionEnabled = true;

    Vantor::Event<const ActiveOfferPtr&> PurchaseButtonClicked;
    Vantor::Event<const RewardPtr&> InfoButtonClicked;

private:
    std::vector<IOfferPaneComponent*> PaneComponents() const;

    ActiveOfferPtr _activeOffer;
    Vantor::Subscriptions _infoClicks;
};

} // namespace Client
