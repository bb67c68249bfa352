/*
 * Runs a player's offer groups: which offers take part when a group starts, which ones join or
 * leave while it is active, and what a purchase changes. An offer has state on two levels, inside
 * the group's state and in OfferStates for the player over all groups, and activations, ends and
 * purchases are recorded on both. At a start, OnJustBeforeStartActivation includes the offers and
 * OnStartedActivation then reports them. When a group is finalized, the end times pass from the
 * group level to the player level. Purchases arrive through OnPurchasedOffer, which can end groups
 * with nothing left to sell.
 */
#include "sdk/features/offers/player_offer_groups.h"

#include <algorithm>

#include "sdk/config/shared_game_config_base.h"
#include "sdk/features/activables/activable_attributes.h"
#include "sdk/model/player/player_listeners.h"
#include "sdk/model/player/player_model_base.h"

namespace Vantor {

VANT_CLASS(DefaultPlayerVantOfferGroupsModel, "Vantor.Core.Offers",
    Base(PlayerVantOfferGroupsModelBase<DefaultVantOfferGroupInfo>), TypeCode(100),
    Attribute(VantActivableSetAttribute::Of<Self>(VantOfferGroupInfoBase::KindId, ActivableDeclaration::Fallback)));

Owned<VantOfferGroupModelBase> DefaultPlayerVantOfferGroupsModel::CreateActivableState(
    const DefaultVantOfferGroupInfo& group, IPlayerModelBase&) const {
    return MakeOwned<DefaultVantOfferGroupModel>(group);
}

Owned<VantOfferPerPlayerStateBase> DefaultPlayerVantOfferGroupsModel::CreateOfferState(const VantOfferInfoBase&,
                                                                                       IPlayerModelBase&) const {
    return MakeOwned<DefaultVantOfferPerPlayerState>();
}

// Queries

VantOfferGroupModelBase* IPlayerVantOfferGroups::FindGroup(VantOfferGroupId groupId) const {
    // Gives null for a group the player has no state for. The cast relies on the set holding
    // nothing but offer group states.
    return static_cast<VantOfferGroupModelBase*>(FindState(AnyConfigKey(groupId)));
}

std::vector<const VantOfferGroupModelBase*> IPlayerVantOfferGroups::GetStates() const {
    std::vector<const VantOfferGroupModelBase*> states;
    for (const VantActivableState* state : AllStates())
        states.push_back(static_cast<const VantOfferGroupModelBase*>(state));
    return states;
}

std::vector<const VantOfferGroupModelBase*> IPlayerVantOfferGroups::GetActiveStates(
    const IPlayerModelBase& player) const {
    std::vector<const VantOfferGroupModelBase*> states = GetStates();
    std::erase_if(states, [&](const VantOfferGroupModelBase* state) { return !state->IsActive(player); });
    return states;
}

bool IPlayerVantOfferGroups::PlacementIsAvailable(const IPlayerModelBase& player, OfferPlacementId placement) const {
    // Only an active group occupies its placement; the state of a group that has ended may still
    // be in the set and is passed over.
    return std::ranges::none_of(GetStates(), [&](const VantOfferGroupModelBase* state) {
        return state->ActivableInfo->Placement == placement && state->IsActive(player);
    });
}

const VantOfferPerPlayerStateBase* IPlayerVantOfferGroups::TryGetOfferPerPlayerState(VantOfferId offerId) const {
    const auto* state = OfferStates.TryGetValue(offerId);
    return state ? state->Get() : nullptr;
}

int32_t IPlayerVantOfferGroups::GetOfferNumActivatedByPlayer(VantOfferId offerId) const {
    const VantOfferPerPlayerStateBase* state = TryGetOfferPerPlayerState(offerId);
    // An offer gets its state with its first activation or purchase, so without one the count is
    // 0.
    return state ? state->NumActivatedByPlayer : 0;
}

int32_t IPlayerVantOfferGroups::GetOfferNumPurchasedByPlayer(VantOfferId offerId) const {
    const VantOfferPerPlayerStateBase* state = TryGetOfferPerPlayerState(offerId);
    return state ? state->NumPurchasedByPlayer : 0;
}

std::vector<VantOfferStatus> IPlayerVantOfferGroups::GetOffersInGroup(const VantOfferGroupInfoBase& group,
                                                                      const IPlayerModelBase& player) const {
    std::vector<VantOfferStatus> statuses;
    // Covers the offers configured for the group, including those that aren't in its current
    // activation.
    for (const auto& offer : group.Offers.OrEmpty()) statuses.push_back(GetOfferStatus(group, *offer, player));
    return statuses;
}

VantOfferStatus IPlayerVantOfferGroups::GetOfferStatus(const VantOfferGroupInfoBase& group,
                                                       const VantOfferInfoBase& offer,
                                                       const IPlayerModelBase& player) const {
    const VantOfferId id = offer.OfferId;
    VantOfferStatus status{
        .Info = &offer,
        .NumActivatedByPlayer = GetOfferNumActivatedByPlayer(id),
        .NumPurchasedByPlayer = GetOfferNumPurchasedByPlayer(id),
    };
    // Without a group state the flags stay false and the counts in the group 0, while the player's
    // counts may already hold activations and purchases from other groups.
    if (const VantOfferGroupModelBase* state = TryGetState(group)) {
        status.IsActive = state->OfferIsActive(id, player);
        status.IsIncludedInGroupActivation = state->OfferIsIncludedInLatestActivation(id);
        status.NumActivatedInGroup = state->GetOfferNumActivatedInGroup(id);
        status.NumPurchasedInGroup = state->GetOfferNumPurchasedInGroup(id);
        status.NumPurchasedDuringActivation = state->GetOfferNumPurchasedDuringLatestActivation(id);
    }
    return status;
}

// The start and the end of a group

bool IPlayerVantOfferGroups::OfferCanBeIncluded(const VantOfferInfoBase& offer, const IPlayerModelBase& player) const {
    // Purchase limits play no part here, so an offer that has reached one can still be included
    // when another offer lets the group start.
    return !offer.PerPlayerActivationLimitReached(GetOfferNumActivatedByPlayer(offer.OfferId)) &&
           offer.PlayerConditionsAreFulfilled(player);
}

// Stricter than OfferCanBeIncluded, as the offer must also have purchases left for the player and
// within the group. The limit per activation isn't asked, because a new activation starts with 0
// purchases.
bool IPlayerVantOfferGroups::OfferIsAvailableForNewActivation(const IPlayerModelBase& player,
                                                              const VantOfferGroupModelBase* state,
                                                              const VantOfferInfoBase& offer) const {
    if (offer.PerPlayerPurchaseLimitReached(GetOfferNumPurchasedByPlayer(offer.OfferId))) return false;
    if (offer.PerGroupPurchaseLimitReached(state ? state->GetOfferNumPurchasedInGroup(offer.OfferId) : 0)) return false;
    return OfferCanBeIncluded(offer, player);
}

bool IPlayerVantOfferGroups::CustomCanStartActivation(const IVantActivableInfo& info,
                                                      const IPlayerModelBase& player) const {
    const auto& group = Cast<VantOfferGroupInfoBase>(info);
    const VantOfferGroupModelBase* state = TryGetState(group);
    // One available offer is enough to start the group; an empty list gives false.
    return std::ranges::any_of(group.Offers.OrEmpty(), [&](const auto& offer) {
        return OfferIsAvailableForNewActivation(player, state, *offer);
    });
}

void IPlayerVantOfferGroups::OnJustBeforeStartActivation(const IVantActivableInfo& info, IPlayerModelBase& player) {
    const auto& group = Cast<VantOfferGroupInfoBase>(info);

    // All are chosen first, since including an offer changes the conditions of those that have it as a precursor.
    std::vector<VantRef<VantOfferInfoBase>> offers = group.Offers.OrEmpty();
    // If B has A as its precursor, including A first would replace A's ended activation with a new
    // one that has no end, and B would be dropped.
    std::erase_if(offers, [&](const auto& offer) { return !OfferCanBeIncluded(*offer, player); });

    VantOfferGroupModelBase& state = *FindGroup(group.GroupId);
    // The index still belongs to the previous activation at this point, hence + 1. If it is 0, the
    // offers are recorded under 1 and match the group once its start has moved the index on.
    for (const auto& offer : offers) IncludeOffer(state, *offer, state.CurrentActivationIndex() + 1, player);
}

// Counts the activation once in the group and once for the player. The index comes from the caller
// because an offer can be included just before a group's activation starts or while it is running.
void IPlayerVantOfferGroups::IncludeOffer(VantOfferGroupModelBase& state, const VantOfferInfoBase& offer, int32_t index,
                                          IPlayerModelBase& player) {
    state.EnsureContainsOfferState(offer, player).StartActivation(player, offer, index);
    EnsureContainsOfferState(offer, player).OnActivated(player, offer);
}

VantOfferPerPlayerStateBase& IPlayerVantOfferGroups::EnsureContainsOfferState(const VantOfferInfoBase& offer,
                                                                              IPlayerModelBase& player) {
    // Created on first need and then reused, so the player's counts carry over from group to
    // group.
    if (!OfferStates.ContainsKey(offer.OfferId)) OfferStates.Add(offer.OfferId, CreateOfferState(offer, player));
    return *OfferStates[offer.OfferId];
}

void IPlayerVantOfferGroups::OnStartedActivation(const IVantActivableInfo& info, IPlayerModelBase& player) {
    const auto& group = Cast<VantOfferGroupInfoBase>(info);
    const VantOfferGroupModelBase& state = *FindGroup(group.GroupId);
    for (const auto& offer : group.Offers.OrEmpty()) {
        // Goes by what was recorded before the start and doesn't ask the conditions again, since
        // including the offers may have changed their outcome.
        if (!state.OfferIsIncludedInLatestActivation(offer->OfferId)) continue;
        player.ServerListenerCore->VantOfferActivationStarted(group.GroupId, offer->OfferId);
    }
}

// Copies the end times to the player level, where precursor conditions look for them. The group's
// offer states must have received their EndedAt before this runs, as it is read without a check.
void IPlayerVantOfferGroups::OnFinalizedActivation(VantActivableState& state, IPlayerModelBase& player) {
    const auto& group = Cast<VantOfferGroupModelBase>(state);
    for (const auto& [offerId, inGroup] : group.OfferStates) {
        const auto* ofPlayer = OfferStates.TryGetValue(offerId);
        // Offers last included in an earlier activation are left out. Their old end time would
        // otherwise overwrite that of a player activation that may belong to another group.
        if (!ofPlayer || !inGroup->IsIncludedInGroupActivation(group.CurrentActivationIndex())) continue;
        (*ofPlayer)->OnActivationFinalized(player, *inGroup->LatestActivation->EndedAt);
    }
}

// Offers that join and leave an active group

const VantOfferInfoBase* IPlayerVantOfferGroups::FindOfferToRefresh(const VantOfferGroupInfoBase& group,
                                                                    const IPlayerModelBase& player) const {
    const VantOfferGroupModelBase* state = TryGetState(group);
    if (!StateIsActive(state, player)) return nullptr;

    // An active offer leaves only if it isn't sticky and its conditions no longer hold. One that
    // has left comes back when they hold again, and since that isn't a new activation, the
    // activation limit isn't asked. One that hasn't been in this activation joins under the same
    // rule as at the start of a group.
    const auto needsChange = [&](const VantOfferInfoBase& offer) {
        if (state->OfferIsActive(offer.OfferId, player))
            return !offer.IsSticky && !offer.PlayerConditionsAreFulfilled(player);
        if (state->OfferIsIncludedInLatestActivation(offer.OfferId)) return offer.PlayerConditionsAreFulfilled(player);
        return OfferCanBeIncluded(offer, player);
    };
    // The first offer in the group's order that needs a change is returned, so the order decides
    // which change comes first.
    for (const auto& offer : group.Offers.OrEmpty()) {
        if (needsChange(*offer)) return &*offer;
    }
    return nullptr;
}

bool IPlayerVantOfferGroups::HasAnyPerOfferActivationsToRefresh(const VantOfferGroupInfoBase& group,
                                                                const IPlayerModelBase& player) const {
    return FindOfferToRefresh(group, player) != nullptr;
}

// Makes the one change that FindOfferToRefresh finds and returns whether there was any. The three
// branches mirror the cases there, so the two methods have to be changed together.
bool IPlayerVantOfferGroups::RefreshPerOfferActivations(const VantOfferGroupInfoBase& group, IPlayerModelBase& player) {
    const VantOfferInfoBase* offer = FindOfferToRefresh(group, player);
    if (!offer) return false;

    VantOfferGroupModelBase& state = *FindGroup(group.GroupId);
    const int32_t index = state.CurrentActivationIndex();
    // No condition needs checking again: an active offer is returned only when it has to leave.
    if (state.OfferIsActive(offer->OfferId, player)) {
        state.OfferStates[offer->OfferId]->SetInactiveDuringOngoingActivation(index);
    } else if (state.OfferIsIncludedInLatestActivation(offer->OfferId)) {
        // Coming back adds no activation to the counts, and the listener isn't told.
        state.OfferStates[offer->OfferId]->SetActiveDuringOngoingActivation(index);
    } else {
        // The offer joins an activation that is already running, so the index is the current one,
        // without the + 1 used before a start.
        IncludeOffer(state, *offer, index, player);
        player.ServerListenerCore->VantOfferActivationStarted(group.GroupId, offer->OfferId);
    }
    return true;
}

// Purchases

void IPlayerVantOfferGroups::OnPurchasedOffer(const VantOfferGroupInfoBase& group, const VantOfferInfoBase& offer,
                                              IPlayerModelBase& player) {
    // Has to run before anything is counted. With a maximum of 1 per group, even a proper first
    // purchase would otherwise be logged as over the limit.
    LogIrregularPurchase(group, offer, player);

    // An irregular purchase is logged but still counted. Without a group state it is recorded at
    // the player level only.
    VantOfferGroupModelBase* state = FindGroup(group.GroupId);
    if (state)
        state->EnsureContainsOfferState(offer, player).OnPurchased(player, offer, state->CurrentActivationIndex());
    EnsureContainsOfferState(offer, player).OnPurchased(player, offer);
    if (state) state->ForceConsume(player);

    // Asked after counting, so that this purchase is included. It is true only for an active
    // group, which has a state, so state isn't null inside the branch.
    if (IsActiveAndSoldOut(group, player)) {
        player.Log.Debug(
            "Offer {OfferId} in {GroupId} was purchased; it was the last remaining offer in this activation of the "
            "group",
            offer.OfferId, group.GroupId);
        EndState(state, player);
        if (offer.PerPlayerPurchaseLimitReached(GetOfferNumPurchasedByPlayer(offer.OfferId))) {
            EndSoldOutGroupsContaining(offer.OfferId, player);
        }
    } else {
        player.Log.Debug("Offer {OfferId} in {GroupId} was purchased", offer.OfferId, group.GroupId);
    }
    // The listener is told after the counts and any ending of groups, and of irregular purchases
    // too.
    player.ServerListenerCore->VantOfferPurchased(group.GroupId, offer.OfferId);
}

// Logs the first irregularity that applies and changes nothing. The order matters, since the later
// checks use the state that the first one has found to exist.
void IPlayerVantOfferGroups::LogIrregularPurchase(const VantOfferGroupInfoBase& group, const VantOfferInfoBase& offer,
                                                  const IPlayerModelBase& player) const {
    const VantOfferGroupModelBase* state = TryGetState(group);
    if (!state) {
        player.Log.Error("Offer {OfferId} purchased, but {GroupId} has no state", offer.OfferId, group.GroupId);
    } else if (!state->IsActive(player)) {
        // Without a known end both times are logged as <null>.
        const Nullable<VantTime> endedAt = state->LatestActivation ? state->LatestActivation->EndAt : nullptr;
        player.Log.Info("{OfferId} was purchased but {GroupId} is not active (ended {EndedAgo} ago, at {EndedAt})",
                        offer.OfferId, group.GroupId, endedAt ? (player.CurrentTime() - *endedAt).ToString() : "<null>",
                        endedAt ? endedAt->ToString() : "<null>");
    } else if (!group.ContainsOffer(offer.OfferId)) {
        player.Log.Warning("{OfferId} was purchased but {GroupId} is not configured to contain that offer",
                           offer.OfferId, group.GroupId);
    } else if (const VantOfferStatus status = GetOfferStatus(group, offer, player); !OfferIsPurchasable(status)) {
        player.Log.Warning(
            "{OfferId} in group {GroupId} was purchased but is not currently purchasable (isActive={IsActive}, "
            "limitReached={LimitReached})",
            offer.OfferId, group.GroupId, status.IsActive, status.AnyPurchaseLimitReached());
    }
}

bool IPlayerVantOfferGroups::IsActiveAndSoldOut(const VantOfferGroupInfoBase& group,
                                                const IPlayerModelBase& player) const {
    const auto isPurchasable = [this](const VantOfferStatus& status) { return OfferIsPurchasable(status); };
    // The statuses are built anew from the current counts. A group that isn't active is never sold
    // out, but an active one with an empty offer list is.
    return IsActive(group, player) && std::ranges::none_of(GetOffersInGroup(group, player), isPurchasable);
}

// The limit per player counts purchases in all groups, so reaching it in one group can leave
// another with nothing to sell. Groups that still have a purchasable offer go on.
void IPlayerVantOfferGroups::EndSoldOutGroupsContaining(VantOfferId offerId, IPlayerModelBase& player) {
    for (const VantOfferGroupInfoBase* group : player.GameConfig->VantOfferContainingGroups[offerId]) {
        if (!IsActiveAndSoldOut(*group, player)) continue;
        player.Log.Debug("Per-player purchase limit of {OfferId} reached, deactivating also {OtherGroupId}", offerId,
                         group->GroupId);
        ForceEndActivation(*group, player);
    }
}

} // namespace Vantor
