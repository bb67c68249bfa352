/*
 * Reports that an offer was shown, with its placement and whether it appeared by itself.
 */
#include "client/analytics/builders/offer_analytics.h"

#include "logic/shop/in_app_product_info.h"
#include "logic/shop/offers/quillory_offer_info.h"

namespace Client::GenericAnalyticsExtensions {

using namespace GameLogic;

void OfferImpression(IAnalyticsCollector& analytics, const QuilloryOfferInfo& offer, OfferPlacementId placement,
                     bool shownAutomatically) {
    CommonAnalyticsEventData record(AnalyticsEventType::OfferImpression);
    record.ItemName = offer.OfferId.ToString();
    if (offer.InAppProduct) {
        // The cast is reached only when the offer has a product; a product without an analytics id
        // also leaves IapPlatformId unset.
        if (const auto id = Cast<InAppProductInfo>(*offer.InAppProduct).AnalyticsId()) record.IapPlatformId = *id;
    }
    record.Parameters = {{"automatic_show", shownAutomatically}, {"placement", placement.ToString()}};
    analytics.RegisterEvent(record);
}

} // namespace Client::GenericAnalyticsExtensions
