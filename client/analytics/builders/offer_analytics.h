// Builds the client's analytics events about offers that the player has been shown.
#pragma once

#include "client/analytics/analytics_collector.h"
#include "sdk/features/offers/offer_ids.h"

namespace GameLogic {
struct QuilloryOfferInfo;
}

namespace Client::GenericAnalyticsExtensions {

/// An offer that is sold for a game currency has no product, and so no platform id.
void OfferImpression(IAnalyticsCollector& analytics, const GameLogic::QuilloryOfferInfo& offer,
                     Vantor::OfferPlacementId placement, bool shownAutomatically);

} // namespace Client::GenericAnalyticsExtensions
