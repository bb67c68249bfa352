// Tells analytics which offers the player has been shown: each offer once for each of its activations.
#pragma once

#include "client/shop/offers/active_offers.h"

namespace GameLogic {
class PlayerModel;
}

namespace Client::GenericAnalyticsExtensions {

/// Records, through an action, each offer of the groups that the player has not been shown in its activation.
void OffersImpressionsToDPL2(const GameLogic::PlayerModel& player, const ActiveOfferGroups& groups,
                             bool shownAutomatically);

} // namespace Client::GenericAnalyticsExtensions
