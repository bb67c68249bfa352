// One store purchase, as the player model tracks it from the client's report through validation to the claim.
#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/math/fixed_point.h"
#include "sdk/features/purchases/in_app_purchase_status.h"
#include "sdk/features/purchases/purchase_content.h"
#include "sdk/features/purchases/subscriptions.h"
#include "sdk/serialization/vant_serialized.h"

namespace Vantor {

struct InAppPurchaseEvent {
    using Text = Nullable<std::string>;

    InAppPurchasePlatform Platform = InAppPurchasePlatform::Google;
    Text TransactionId;
    InAppProductId ProductId;
    /// The store's own id of the product.
    Text PlatformProductId;
    Text Receipt;
    Text Signature;
    InAppPurchaseStatus Status = InAppPurchaseStatus::PendingValidation;
    Text OrderId;
    bool IsDuplicateTransaction = false;
    int32_t NumValidationsStarted = 0;
    int32_t NumValidationTransientErrors = 0;
    VantTime PurchaseTime;
    F64 ReferencePrice;
    /// When the purchase stopped being pending; set only in the histories.
    VantTime ClaimTime;
    Shared<const DynamicPurchaseContent> DynamicContent;
    /// The product has dynamic content, but none had been confirmed when the purchase was reported.
    bool HasMissingContent = false;
    Shared<const ResolvedPurchaseContentBase> ResolvedContent;
    Shared<const ResolvedPurchaseVantRewards> ResolvedDynamicContent;
    Text OfferId;
    Text GameProductAnalyticsId;
    VantSerialized<PurchaseAnalyticsContext> GamePurchaseAnalyticsContext;
    Nullable<Vantor::SubscriptionQueryResult> SubscriptionQueryResult;

    static InAppPurchaseEvent ForGoogle(Text transactionId, InAppProductId productId, Text platformProductId,
                                        Text receipt, Text signature, Text orderId);
    static InAppPurchaseEvent ForApple(Text transactionId, InAppProductId productId, Text platformProductId,
                                       Text receipt);
    static InAppPurchaseEvent ForDevelopment(Text transactionId, InAppProductId productId, Text platformProductId,
                                             Text receipt, Text signature, Text offerId,
                                             Shared<const DynamicPurchaseContent> pendingContent);

    Shared<InAppPurchaseEvent> Clone() const;
    /// The histories never hold receipts.
    Shared<InAppPurchaseEvent> CloneForHistory(VantTime claimTime) const;
    /// Null when there is none, or when it can no longer be read.
    Shared<const PurchaseAnalyticsContext> TryGetGamePurchaseAnalyticsContext() const;
};
VANT_DECLARE(InAppPurchaseEvent);

} // namespace Vantor
