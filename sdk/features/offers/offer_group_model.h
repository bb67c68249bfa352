// A player's state of one offer group: its activations, and the part that each offer has had in them.
#pragma once

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/features/activables/activable_state.h"
#include "sdk/features/offers/offer_group_info.h"
#include "sdk/features/offers/offer_states.h"

namespace Vantor {

/// A game's own state keeps its members outside the tags 100 to 299.
class VantOfferGroupModelBase : public TypedActivableState<VantOfferGroupId, VantOfferGroupInfoBase> {
public:
    using TypedActivableState::TypedActivableState;

    /// -1 before the first activation.
    int32_t CurrentActivationIndex() const { return NumActivated - 1; }

    int32_t GetOfferNumActivatedInGroup(VantOfferId offerId) const;
    int32_t GetOfferNumPurchasedInGroup(VantOfferId offerId) const;
    int32_t GetOfferNumPurchasedDuringLatestActivation(VantOfferId offerId) const;
    bool OfferIsIncludedInLatestActivation(VantOfferId offerId) const;
    bool OfferIsActive(VantOfferId offerId, const IPlayerModelBase& player) const;

    VantOfferPerGroupStateBase& EnsureContainsOfferState(const VantOfferInfoBase& offer, IPlayerModelBase& player);

    /// In the order in which the offers were first included.
    OrderedDictionary<VantOfferId, Owned<VantOfferPerGroupStateBase>> OfferStates;

protected:
    virtual Owned<VantOfferPerGroupStateBase> CreateOfferState(const VantOfferInfoBase& offer,
                                                               IPlayerModelBase& player) const = 0;
    void Finalize(IPlayerModelBase& player) override;
};
VANT_DECLARE(VantOfferGroupModelBase);

class DefaultVantOfferGroupModel final : public VantOfferGroupModelBase {
public:
    using VantOfferGroupModelBase::VantOfferGroupModelBase;

private:
    Owned<VantOfferPerGroupStateBase> CreateOfferState(const VantOfferInfoBase& offer,
                                                       IPlayerModelBase& player) const override;
};
VANT_DECLARE(DefaultVantOfferGroupModel);

} // namespace Vantor
