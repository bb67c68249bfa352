// The player model's refresh of its offers, in three steps: ended groups are finalized, offers join and leave the
// active groups, and each free placement gets the most important group that can start.
#include "sdk/config/shared_game_config_base.h"
#include "sdk/features/offers/player_offer_groups.h"
#include "sdk/model/player/player_model_base.h"

namespace Vantor {
namespace {

// Returns the first group in order of importance that can start, or null if the placement is taken
// or no group qualifies. The refresh and the check for pending work both use it, so they agree on
// what would start.
const VantOfferGroupInfoBase* FindGroupToStart(const IPlayerVantOfferGroups& groups, const IPlayerModelBase& player,
                                               OfferPlacementId placement) {
    if (!groups.PlacementIsAvailable(player, placement)) return nullptr;
    for (const VantOfferGroupInfoBase* group :
         player.GameConfig->VantOfferGroupsPerPlacementInMostImportantFirstOrder[placement]) {
        if (groups.CanStartActivation(*group, player)) return group;
    }
    return nullptr;
}

} // namespace

void IPlayerModelBase::RefreshVantOffers() {
    IPlayerVantOfferGroups* groups = OfferGroups();
    if (!groups) return;

    // Has to come first: the end times set by finalizing are what precursor conditions read, and
    // those decide which offers and groups qualify in the steps below.
    for (const VantOfferGroupInfoBase& group : GameConfig->VantOfferGroups()) groups->TryFinalize(group, *this);
    // One call changes at most one offer of a group, so a second change in the same group waits
    // for a later refresh.
    for (const VantOfferGroupModelBase* state : groups->GetStates())
        groups->RefreshPerOfferActivations(*state->ActivableInfo, *this);
    for (const OfferPlacementId placement : GameConfig->VantOfferGroupsPerPlacementInMostImportantFirstOrder.Keys()) {
        if (const auto* group = FindGroupToStart(*groups, *this, placement))
            groups->ForceStartActivation(*group, *this);
    }
}

// Asks what RefreshVantOffers would do without changing anything, and stops at the first hit. What
// a finalization would make possible needn't be foreseen, since the finalization alone already
// gives true.
bool IPlayerModelBase::HasVantOffersToRefresh() const {
    const IPlayerVantOfferGroups* groups = OfferGroups();
    if (!groups) return false;

    for (const VantOfferGroupModelBase* state : groups->GetStates()) {
        if (state->CanBeFinalized(*this) || groups->HasAnyPerOfferActivationsToRefresh(*state->ActivableInfo, *this))
            return true;
    }
    for (const OfferPlacementId placement : GameConfig->VantOfferGroupsPerPlacementInMostImportantFirstOrder.Keys()) {
        if (FindGroupToStart(*groups, *this, placement)) return true;
    }
    return false;
}

} // namespace Vantor
