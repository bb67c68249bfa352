/*
 * Tells whether an earlier offer or offer group ended in the way and at the time that a dependent
 * one waits for. The offer condition reads the per-player state, so it doesn't matter in which
 * group the precursor ran, while the group condition only hands the player's groups to its base
 * class.
 */
#include "sdk/features/offers/offer_precursor_conditions.h"

#include "sdk/features/offers/player_offer_groups.h"
#include "sdk/model/player/player_model_base.h"

namespace Vantor {

VANT_CLASS(VantOfferPrecursorCondition, "Vantor.Core.Offers",
    Base(PlayerCondition), TypeCode(1100),
    Member(1, OfferId),
    Member(2, Purchased),
    Member(3, Delay));

bool VantOfferPrecursorCondition::MatchesPlayer(const IPlayerModelBase& player) const {
    const IPlayerVantOfferGroups* groups = player.OfferGroups();
    const VantOfferPerPlayerStateBase* state = groups ? groups->TryGetOfferPerPlayerState(OfferId) : nullptr;
    if (!state || !state->LatestActivation) return false;

    const VantOfferPerPlayerActivation& activation = *state->LatestActivation;
    // With an end at 12:00 and a Delay of 2 hours this still fails at 13:59 and passes from 14:00
    // on.
    if (!activation.EndedAt || player.CurrentTime() < *activation.EndedAt + Delay) return false;
    return (activation.NumPurchased >= 1) == Purchased;
}

VANT_CLASS(VantOfferGroupPrecursorCondition, "Vantor.Core.Offers",
    Base(VantActivablePrecursorCondition<VantOfferGroupId>), TypeCode(1101));

const IVantActivableSet* VantOfferGroupPrecursorCondition::GetActivableSet(const IPlayerModelBase& player) const {
    return player.OfferGroups();
}

} // namespace Vantor
