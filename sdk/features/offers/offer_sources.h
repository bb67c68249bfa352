// The sheet rows of offers and offer groups. A game's row derives from the default one, adds its columns, and makes its
// own item from what the default conversion gives.
#pragma once

#include "sdk/features/offers/offer_group_info.h"

namespace Vantor {

struct VantOfferSourceConfigItemBase {
    VantOfferId OfferId;
    Nullable<std::string> DisplayName;
    Nullable<std::string> Description;
    VantRef<InAppProductInfoBase> InAppProduct;
    Nullable<std::vector<Shared<const VantPlayerRewardBase>>> Rewards;
    Nullable<int32_t> MaxActivations;
    Nullable<int32_t> MaxPurchasesPerPlayer;
    Nullable<int32_t> MaxPurchasesPerOfferGroup;
    Nullable<int32_t> MaxPurchasesPerActivation;
    PlayerSegmentList Segments;
    // Parallel lists: each position is one precursor.
    Nullable<std::vector<VantOfferId>> PrecursorId;
    Nullable<std::vector<bool>> PrecursorConsumed;
    Nullable<std::vector<VantDuration>> PrecursorDelay;
    bool IsSticky = true;

    std::vector<Shared<const PlayerCondition>> ConstructPrecursorConditions() const;
};
VANT_DECLARE(VantOfferSourceConfigItemBase);

struct DefaultVantOfferSourceConfigItem : VantOfferSourceConfigItemBase {
    /// Throws without an id or without rewards.
    DefaultVantOfferInfo ToConfigData() const;
};
VANT_DECLARE(DefaultVantOfferSourceConfigItem);

struct VantOfferGroupSourceConfigItemBase {
    VantOfferGroupId GroupId;
    Nullable<std::string> DisplayName;
    Nullable<std::string> Description;
    OfferPlacementId Placement;
    int32_t Priority = 0;
    Nullable<std::vector<VantRef<VantOfferInfoBase>>> Offers;
    PlayerSegmentList Segments;
    Shared<const VantActivableLifetimeSpec> Lifetime;
    Shared<const VantActivableCooldownSpec> Cooldown = VantActivableCooldownSpec::Fixed::Zero();
    Shared<const VantScheduleBase> Schedule;

    /// Without a lifetime of its own a group follows its schedule, and without that it never ends.
    Shared<const VantActivableLifetimeSpec> GetEffectiveLifetime() const;
    VantActivableParams GetDefaultActivableParams() const;
};
VANT_DECLARE(VantOfferGroupSourceConfigItemBase);

struct DefaultVantOfferGroupSourceConfigItem : VantOfferGroupSourceConfigItemBase {
    /// Throws without an id, a placement or a list of offers.
    DefaultVantOfferGroupInfo ToConfigData() const;
};
VANT_DECLARE(DefaultVantOfferGroupSourceConfigItem);

} // namespace Vantor
