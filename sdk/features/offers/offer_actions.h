// The actions with which a client brings its offers up to date and begins to buy one.
#pragma once

#include "sdk/model/actions/player_action.h"

namespace Vantor {

class PurchaseAnalyticsContext;
struct VantOfferGroupInfoBase;
struct VantOfferInfoBase;

struct PlayerRefreshVantOffers final : PlayerActionCore<IPlayerModelBase> {
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerRefreshVantOffers);

/// Makes the offer the pending content of its store product. Nothing is counted until that purchase is claimed.
struct PlayerPreparePurchaseVantOffer final : PlayerActionCore<IPlayerModelBase> {
    Ptr<const VantOfferGroupInfoBase> OfferGroupInfo;
    Ptr<const VantOfferInfoBase> OfferInfo;
    Shared<const PurchaseAnalyticsContext> AnalyticsContext;

    PlayerPreparePurchaseVantOffer() = default;
    PlayerPreparePurchaseVantOffer(const VantOfferGroupInfoBase& group, const VantOfferInfoBase& offer,
                                   Shared<const PurchaseAnalyticsContext> analyticsContext = nullptr)
        : OfferGroupInfo(&group), OfferInfo(&offer), AnalyticsContext(std::move(analyticsContext)) {}

    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerPreparePurchaseVantOffer);

} // namespace Vantor
