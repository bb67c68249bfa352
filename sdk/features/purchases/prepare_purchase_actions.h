// Before the client opens the store it records in the player what the purchase is for, and waits until the server has
// confirmed the record. Dynamic content is recorded through `SetPendingDynamicInAppPurchase` by whoever sells it.
#pragma once

#include <string>

#include "sdk/features/purchases/in_app_product_id.h"
#include "sdk/features/purchases/in_app_purchase_status.h"
#include "sdk/features/purchases/purchase_content.h"
#include "sdk/model/actions/player_action.h"

namespace Vantor {

/// For a product with fixed content. It replaces any earlier record of the product.
struct PlayerPreparePurchaseContext final : PlayerActionCore<IPlayerModelBase> {
    InAppProductId ProductId;
    Nullable<std::string> GameProductAnalyticsId;
    Shared<const PurchaseAnalyticsContext> GameAnalyticsContext;

    PlayerPreparePurchaseContext() = default;
    PlayerPreparePurchaseContext(InAppProductId productId, Nullable<std::string> gameProductAnalyticsId,
                                 Shared<const PurchaseAnalyticsContext> gameAnalyticsContext)
        : ProductId(productId),
          GameProductAnalyticsId(std::move(gameProductAnalyticsId)),
          GameAnalyticsContext(std::move(gameAnalyticsContext)) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerPreparePurchaseContext);

struct PlayerConfirmPendingDynamicPurchaseContent final : PlayerUnsynchronizedServerActionCore<IPlayerModelBase> {
    InAppProductId ProductId;

    PlayerConfirmPendingDynamicPurchaseContent() = default;
    explicit PlayerConfirmPendingDynamicPurchaseContent(InAppProductId productId) : ProductId(productId) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerConfirmPendingDynamicPurchaseContent);

struct PlayerConfirmPendingNonDynamicPurchaseAnalyticsContext final
    : PlayerUnsynchronizedServerActionCore<IPlayerModelBase> {
    InAppProductId ProductId;

    PlayerConfirmPendingNonDynamicPurchaseAnalyticsContext() = default;
    explicit PlayerConfirmPendingNonDynamicPurchaseAnalyticsContext(InAppProductId productId) : ProductId(productId) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerConfirmPendingNonDynamicPurchaseAnalyticsContext);

/// Logs that a purchase did not come about. The prepared record stays until the next one replaces it.
struct PlayerInAppPurchaseClientRefused final : PlayerActionCore<IPlayerModelBase> {
    InAppProductId ProductId;
    InAppPurchaseClientRefuseReason Reason = InAppPurchaseClientRefuseReason::Unknown;

    PlayerInAppPurchaseClientRefused() = default;
    PlayerInAppPurchaseClientRefused(InAppProductId productId, InAppPurchaseClientRefuseReason reason)
        : ProductId(productId), Reason(reason) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerInAppPurchaseClientRefused);

} // namespace Vantor
