// The conditions that chain offers and offer groups: one appears some time after another has ended, bought or not.
#pragma once

#include "sdk/features/activables/activable_precursor_condition.h"
#include "sdk/features/offers/offer_info.h"

namespace Vantor {

/// Looks only at the precursor's latest activation, which must have been finalized.
class VantOfferPrecursorCondition final : public PlayerCondition, public IRefersToVantOffers {
public:
    VantOfferPrecursorCondition() = default;
    VantOfferPrecursorCondition(VantOfferId offerId, bool purchased, VantDuration delay)
        : OfferId(offerId), Purchased(purchased), Delay(delay) {}

    bool MatchesPlayer(const IPlayerModelBase& player) const override;
    std::vector<VantOfferId> GetReferencedVantOffers() const override { return {OfferId}; }

    VantOfferId OfferId;
    bool Purchased = false;
    VantDuration Delay;
};
VANT_DECLARE(VantOfferPrecursorCondition);

class VantOfferGroupPrecursorCondition final : public VantActivablePrecursorCondition<VantOfferGroupId> {
public:
    using VantActivablePrecursorCondition::VantActivablePrecursorCondition;

private:
    const IVantActivableSet* GetActivableSet(const IPlayerModelBase& player) const override;
};
VANT_DECLARE(VantOfferGroupPrecursorCondition);

} // namespace Vantor
