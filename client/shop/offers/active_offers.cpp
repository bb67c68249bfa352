/*
 * Finds in one pass over a listing of offer groups the soonest moment at which one ends.
 */
#include "client/shop/offers/active_offers.h"

namespace Client::OffersExtensions {

Vantor::Nullable<Vantor::VantTime> NearestExpiryTime(const ActiveOfferGroups& groups) {
    Vantor::Nullable<Vantor::VantTime> nearest;
    for (const ActiveOfferGroupPtr& group : groups) {
        const auto& activation = group->Activation();
        if (!activation || !activation->EndAt) continue;
        if (!nearest || *activation->EndAt < *nearest) nearest = activation->EndAt;
    }
    // Still null if no group has an end; no clock is read here, so the time may already have
    // passed.
    return nearest;
}

} // namespace Client::OffersExtensions
