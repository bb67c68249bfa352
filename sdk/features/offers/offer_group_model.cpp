/*
 * Keeps one state per offer beside the group's own activation state and answers questions by
 * comparing the two. `CurrentActivationIndex` links them: an offer took part in the latest
 * activation when its state names that index. An offer without a state has never been included,
 * and its counts read as 0.
 */
#include "sdk/features/offers/offer_group_model.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_ABSTRACT(VantOfferGroupModelBase, "Vantor.Core.Offers",
    Base(VantActivableState),
    ReservedMembers(200, 300),
    Member(200, ActivableId),
    Member(201, OfferStates));

VANT_CLASS(DefaultVantOfferGroupModel, "Vantor.Core.Offers",
    Base(VantOfferGroupModelBase), TypeCode(100));

int32_t VantOfferGroupModelBase::GetOfferNumActivatedInGroup(VantOfferId offerId) const {
    const auto* state = OfferStates.TryGetValue(offerId);
    return state ? (*state)->NumActivatedInGroup : 0;
}

int32_t VantOfferGroupModelBase::GetOfferNumPurchasedInGroup(VantOfferId offerId) const {
    const auto* state = OfferStates.TryGetValue(offerId);
    return state ? (*state)->NumPurchasedInGroup : 0;
}

int32_t VantOfferGroupModelBase::GetOfferNumPurchasedDuringLatestActivation(VantOfferId offerId) const {
    // Being included implies that there is a state, so the lookup finds one. An offer bought twice
    // in an earlier activation but left out of the latest gives 0, not 2.
    return OfferIsIncludedInLatestActivation(offerId) ? OfferStates[offerId]->LatestActivation->NumPurchased : 0;
}

bool VantOfferGroupModelBase::OfferIsIncludedInLatestActivation(VantOfferId offerId) const {
    const auto* state = OfferStates.TryGetValue(offerId);
    // The index is one less than the number of activations, so during the third activation the
    // offer's state is asked about index 2.
    return LatestActivation && state && (*state)->IsIncludedInGroupActivation(CurrentActivationIndex());
}

bool VantOfferGroupModelBase::OfferIsActive(VantOfferId offerId, const IPlayerModelBase& player) const {
    const auto* state = OfferStates.TryGetValue(offerId);
    // The group must be active as well: an offer is never active after its group has ended.
    return IsActive(player) && state && (*state)->IsActiveInGroupActivation(CurrentActivationIndex());
}

VantOfferPerGroupStateBase& VantOfferGroupModelBase::EnsureContainsOfferState(const VantOfferInfoBase& offer,
                                                                              IPlayerModelBase& player) {
    // An existing state is kept with its counts; `CreateOfferState` runs only for an offer seen
    // for the first time.
    if (!OfferStates.ContainsKey(offer.OfferId)) OfferStates.Add(offer.OfferId, CreateOfferState(offer, player));
    return *OfferStates[offer.OfferId];
}

void VantOfferGroupModelBase::Finalize(IPlayerModelBase& player) {
    const int32_t index = CurrentActivationIndex();
    for (const auto& state : OfferStates.Values()) {
        // Offers left out of this activation are skipped. The others all close at the group's end
        // time, so the latest activation must have one by now.
        if (state->IsIncludedInGroupActivation(index))
            state->FinalizeActivation(player, index, *LatestActivation->EndAt);
    }
}

Owned<VantOfferPerGroupStateBase> DefaultVantOfferGroupModel::CreateOfferState(const VantOfferInfoBase&,
                                                                               IPlayerModelBase&) const {
    return MakeOwned<DefaultVantOfferPerGroupState>();
}

} // namespace Vantor
