// What a store purchase carries when it pays for an offer.
#pragma once

#include <vector>

#include "sdk/features/offers/offer_ids.h"
#include "sdk/features/purchases/purchase_content.h"

namespace Vantor {

class VantOfferGroupOfferDynamicPurchaseContent final : public DynamicPurchaseContent {
public:
    using RewardList = Nullable<std::vector<Shared<const VantPlayerRewardBase>>>;

    VantOfferGroupOfferDynamicPurchaseContent() = default;
    /// None may be null.
    VantOfferGroupOfferDynamicPurchaseContent(VantOfferGroupId groupId, VantOfferId offerId, RewardList rewards);

    void OnPurchased(IPlayerModelBase& player) const override;
    RewardList PurchaseRewards() const override { return Rewards; }

    VantOfferGroupId GroupId;
    VantOfferId OfferId;
    /// As they were when the player chose to buy, whatever has happened to the config since.
    RewardList Rewards;
};
VANT_DECLARE(VantOfferGroupOfferDynamicPurchaseContent);

} // namespace Vantor
