/*
 * Makes a page for each offer from the template that its visuals name, and passes the taps on the
 * panes on as the list's own events.
 */
#include "client/shop/offers/offers_list_container.h"

#include "client/shop/offers/offer_popups_library.h"
#include "engine/scene/geometry.h"
#include "engine/scene/templates.h"

#include <algorithm>

namespace Client {

// Pages, subscriptions and the tallest height add up over calls; nothing here clears them.
void OffersListContainer::Initialize(const OfferUiServices& offerUiServices, float paneScale,
                                     const std::vector<ActiveOfferPtr>& offers) {
    for (const ActiveOfferPtr& offer : offers) {
        auto* pane = Engine::Instantiate<OfferPane>(offerUiServices.PopupsLibrary->GetOfferPane(offer->Visuals()));
        _offersMountPoint->AddPage(pane->Object());
        pane->Initialize(offer, offerUiServices, paneScale);
        // The pane's own size is unscaled here: 400 high at a scale of 0.5 counts as 200.
        _tallestPage = std::max<float>(_tallestPage, Engine::SizeOf(pane).y() * paneScale);

        const Engine::Ref<OfferPane> tapped(pane);
        _paneEvents += pane->PurchaseButtonClicked.Subscribe([this, tapped](const ActiveOfferPtr& bought) {
            // Both are switched off before the event, so that a listener that settles the purchase
            // at once can switch them on again.
            tapped->InteractionEnabled = false;
            _timedPaginator->Enabled = false;
            PurchaseClicked.Invoke({bought, tapped});
        });
        _paneEvents +=
            pane->InfoButtonClicked.Subscribe([this](const RewardPtr& reward) { InfoClicked.Invoke(reward); });
    }
    _offersMountPoint->SetPage(0);
}

} // namespace Client
