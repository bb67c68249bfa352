/*
 * Hands the offer to the components found on the pane's object and passes their information clicks
 * on as its own. The components are looked up afresh in each call, so the pane keeps no list of
 * them.
 */
#include "client/shop/offers/offer_pane.h"

#include "engine/scene/geometry.h"
#include "engine/scene/lookup.h"

namespace Client {

std::vector<IOfferPaneComponent*> OfferPane::PaneComponents() const {
    return Engine::GetComponents<IOfferPaneComponent>(this);
}

void OfferPane::Initialize(const ActiveOfferPtr& offer, const OfferUiServices& uiServices, float paneScale) {
    InteractionEnabled = true;
    _activeOffer = offer;
    // Drops the subscriptions of an earlier call; otherwise a pane initialized twice would forward
    // one click twice.
    _infoClicks = {};
    for (IOfferPaneComponent* component : PaneComponents()) {
        component->Initialize(offer, uiServices);
        _infoClicks +=
            component->InfoClicked.Subscribe([this](const RewardPtr& reward) { InfoButtonClicked.Invoke(reward); });
    }
    Engine::SetLocalScale(this, {paneScale, paneScale});
}

void OfferPane::OnPurchaseButton() {
    if (!InteractionEnabled) return;

    PurchaseButtonClicked.Invoke(_activeOffer);
}

void OfferPane::AnimateRewards(std::function<void()> onCompletion) {
    for (IOfferPaneComponent* component : PaneComponents()) {
        // The two interfaces are unrelated, so the cast finds the components that have both and
        // gives null for the others.
        if (auto* animates = dynamic_cast<IAnimatesRewards*>(component)) animates->AnimateRewards(onCompletion);
    }
}

} // namespace Client
