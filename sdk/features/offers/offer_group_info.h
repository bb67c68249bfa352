// Offers that are activated together and shown in one place. The group is the activable; its offers take part in each
// activation as far as their own limits and conditions allow.
#pragma once

#include "sdk/features/activables/activable_info.h"
#include "sdk/features/offers/offer_info.h"

namespace Vantor {

/// A game's own group keeps its members outside the tags 100 to 199.
struct VantOfferGroupInfoBase : VantActivableConfigData<VantOfferGroupId>, IGameConfigPostLoad {
    /// The activable kind, for the attributes of a game's own group and set.
    static constexpr const char* KindId = "OfferGroup";

    VantOfferGroupId GroupId;
    OfferPlacementId Placement;
    /// Of the groups of a placement that could start, the one with the lowest number does.
    int32_t Priority = 0;
    Nullable<std::vector<VantRef<VantOfferInfoBase>>> Offers;

    VantOfferGroupId ConfigKey() const final { return GroupId; }
    /// "3 offers".
    Nullable<std::string> DisplayShortInfo() const override;
    void PostLoad() override;

    bool ContainsOffer(VantOfferId offerId) const;

protected:
    VantOfferGroupInfoBase() = default;
    VantOfferGroupInfoBase(const VantOfferGroupInfoBase&) = default;
    VantOfferGroupInfoBase& operator=(const VantOfferGroupInfoBase&) = default;
};
VANT_DECLARE(VantOfferGroupInfoBase);

struct DefaultVantOfferGroupInfo final : VantOfferGroupInfoBase {};
VANT_DECLARE(DefaultVantOfferGroupInfo);

} // namespace Vantor
