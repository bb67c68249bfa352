// Pages through offers, one pane a page, turning by itself until a pane is bought. What follows a purchase is its
// owner's business: the list switches neither the pane nor the turning back on.
#pragma once

#include "client/shop/offers/offer_pane.h"
#include "client/ui/paging/paginator.h"

namespace Client {

class OffersListContainer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::PaginatedScrollRect, offersMountPoint)
    ENGINE_REFERENCE(Client::TimedPaginator, timedPaginator)
    /// The height of the tallest page as it is drawn, so that the list takes no more room than its panes.
    ENGINE_OBSERVABLE(float, tallestPage, 0)

public:
    struct PurchaseContext {
        ActiveOfferPtr Offer;
        /// The pane that was tapped.
        Engine::Ref<OfferPane> RewardsAnimator;
    };

    void Initialize(const OfferUiServices& offerUiServices, float paneScale, const std::vector<ActiveOfferPtr>& offers);

    Vantor::Event<const PurchaseContext&> PurchaseClicked;
    Vantor::Event<const RewardPtr&> InfoClicked;

private:
    Vantor::Subscriptions _paneEvents;
};

} // namespace Client
