/*
 * Keeps an offer's totals and its latest activation, once for a group and once for the player. An
 * activation has to be started before its purchases or its end can be recorded in it. Changes to a
 * group state name the group's activation by index and leave LatestActivation alone if the index
 * is another one, while the player state has no index and changes whatever activation is latest.
 */
#include "sdk/features/offers/offer_states.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_STRUCT(VantOfferPerGroupActivation, "Vantor.Core.Offers",
    Member(1, GroupActivationIndex),
    Member(2, IsActive),
    Member(3, NumPurchased),
    Member(4, EndedAt));

VANT_ABSTRACT(VantOfferPerGroupStateBase, "Vantor.Core.Offers",
    ReservedMembers(100, 200),
    Member(100, NumActivatedInGroup),
    Member(101, NumPurchasedInGroup),
    Member(102, LatestActivation));

VANT_CLASS(DefaultVantOfferPerGroupState, "Vantor.Core.Offers",
    Base(VantOfferPerGroupStateBase), TypeCode(100));

void VantOfferPerGroupStateBase::StartActivation(IPlayerModelBase&, const VantOfferInfoBase&, int32_t index) {
    ++NumActivatedInGroup;
    // Replaces the previous activation as a whole, so its purchases and end time are lost here and
    // only the totals carry on.
    LatestActivation = VantOfferPerGroupActivation{.GroupActivationIndex = index, .IsActive = true};
}

void VantOfferPerGroupStateBase::FinalizeActivation(IPlayerModelBase&, int32_t index, VantTime endTime) {
    if (IsIncludedInGroupActivation(index)) LatestActivation->EndedAt = endTime;
}

// The total for the group grows in any case. If the latest activation has index 3, a purchase with
// index 4 raises only NumPurchasedInGroup.
void VantOfferPerGroupStateBase::OnPurchased(IPlayerModelBase&, const VantOfferInfoBase&, int32_t index) {
    ++NumPurchasedInGroup;
    if (IsIncludedInGroupActivation(index)) ++LatestActivation->NumPurchased;
}

// The activation and its NumPurchased stay, so an offer that comes back goes on counting from
// where it was.
void VantOfferPerGroupStateBase::SetInactiveDuringOngoingActivation(int32_t index) {
    if (IsIncludedInGroupActivation(index)) LatestActivation->IsActive = false;
}

void VantOfferPerGroupStateBase::SetActiveDuringOngoingActivation(int32_t index) {
    if (IsIncludedInGroupActivation(index)) LatestActivation->IsActive = true;
}

VANT_STRUCT(VantOfferPerPlayerActivation, "Vantor.Core.Offers",
    Member(3, NumPurchased),
    Member(4, EndedAt));

// Tags 100 and 101 are the other way round than in the group state: here 100 is the purchases and
// 101 the activations.
VANT_ABSTRACT(VantOfferPerPlayerStateBase, "Vantor.Core.Offers",
    ReservedMembers(100, 200),
    Member(101, NumActivatedByPlayer),
    Member(100, NumPurchasedByPlayer),
    Member(102, LatestActivation));

VANT_CLASS(DefaultVantOfferPerPlayerState, "Vantor.Core.Offers",
    Base(VantOfferPerPlayerStateBase), TypeCode(100));

void VantOfferPerPlayerStateBase::OnActivated(IPlayerModelBase&, const VantOfferInfoBase&) {
    ++NumActivatedByPlayer;
    // The new activation has no end yet, so conditions with this offer as precursor fail until it
    // is finalized.
    LatestActivation.Emplace();
}

void VantOfferPerPlayerStateBase::OnActivationFinalized(IPlayerModelBase&, VantTime endTime) {
    if (LatestActivation) LatestActivation->EndedAt = endTime;
}

void VantOfferPerPlayerStateBase::OnPurchased(IPlayerModelBase&, const VantOfferInfoBase&) {
    ++NumPurchasedByPlayer;
    if (LatestActivation) ++LatestActivation->NumPurchased;
}

} // namespace Vantor
