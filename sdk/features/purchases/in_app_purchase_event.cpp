/*
 * Builds purchase events for each store, copies them for the history and reads back their
 * analytics context. The store builders fill only what their store supplies and leave the other
 * members, such as the status, at their defaults for the validation and claim to set later.
 */
#include "sdk/features/purchases/in_app_purchase_event.h"

#include "sdk/serialization/table.h"

namespace Vantor {

// The tags don't follow the listing order, so check the whole list before adding a member: 23 is
// the highest in use, and 12 is absent. The two validation counters are marked ServerOnly.
VANT_CLASS(InAppPurchaseEvent, "Vantor.Core.InAppPurchase",
    Member(1, Platform),
    Member(2, TransactionId),
    Member(3, ProductId),
    Member(4, PlatformProductId),
    Member(5, Receipt),
    Member(6, Signature),
    Member(7, Status),
    Member(16, OrderId),
    Member(8, IsDuplicateTransaction),
    Member(18, NumValidationsStarted, ServerOnly),
    Member(19, NumValidationTransientErrors, ServerOnly),
    Member(9, PurchaseTime),
    Member(10, ReferencePrice),
    Member(11, ClaimTime),
    Member(13, DynamicContent),
    Member(22, HasMissingContent),
    Member(14, ResolvedContent),
    Member(15, ResolvedDynamicContent),
    Member(17, OfferId),
    Member(20, GameProductAnalyticsId),
    Member(21, GamePurchaseAnalyticsContext),
    Member(23, SubscriptionQueryResult));

InAppPurchaseEvent InAppPurchaseEvent::ForGoogle(Text transactionId, InAppProductId productId, Text platformProductId,
                                                 Text receipt, Text signature, Text orderId) {
    return {.Platform = InAppPurchasePlatform::Google,
            .TransactionId = std::move(transactionId),
            .ProductId = productId,
            .PlatformProductId = std::move(platformProductId),
            .Receipt = std::move(receipt),
            .Signature = std::move(signature),
            .OrderId = std::move(orderId)};
}

// Takes no signature or order id, unlike the Google builder, so both stay unset.
InAppPurchaseEvent InAppPurchaseEvent::ForApple(Text transactionId, InAppProductId productId, Text platformProductId,
                                                Text receipt) {
    return {.Platform = InAppPurchasePlatform::Apple,
            .TransactionId = std::move(transactionId),
            .ProductId = productId,
            .PlatformProductId = std::move(platformProductId),
            .Receipt = std::move(receipt)};
}

// Only this builder accepts an offer id and dynamic content.
InAppPurchaseEvent InAppPurchaseEvent::ForDevelopment(Text transactionId, InAppProductId productId,
                                                      Text platformProductId, Text receipt, Text signature,
                                                      Text offerId,
                                                      Shared<const DynamicPurchaseContent> pendingContent) {
    return {.Platform = InAppPurchasePlatform::Development,
            .TransactionId = std::move(transactionId),
            .ProductId = productId,
            .PlatformProductId = std::move(platformProductId),
            .Receipt = std::move(receipt),
            .Signature = std::move(signature),
            .DynamicContent = std::move(pendingContent),
            .OfferId = std::move(offerId)};
}

// Copies member by member, so content held through shared pointers is the same object in both
// events.
Shared<InAppPurchaseEvent> InAppPurchaseEvent::Clone() const {
    return MakeShared<InAppPurchaseEvent>(*this);
}

// Drops the receipt and signature from the copy only; this event keeps its own. The transaction id
// remains, which the duplicate check of development receipts compares.
Shared<InAppPurchaseEvent> InAppPurchaseEvent::CloneForHistory(VantTime claimTime) const {
    Shared<InAppPurchaseEvent> copy = Clone();
    copy->Receipt.Reset();
    copy->Signature.Reset();
    copy->ClaimTime = claimTime;
    return copy;
}

// Returns null both for no context and for one that can't be deserialized. A claim calls this
// after granting the content but before removing the purchase, so an escaping exception would
// interrupt it halfway.
Shared<const PurchaseAnalyticsContext> InAppPurchaseEvent::TryGetGamePurchaseAnalyticsContext() const {
    if (GamePurchaseAnalyticsContext.IsEmpty()) return nullptr;
    try {
        return GamePurchaseAnalyticsContext.Deserialize(nullptr, nullptr);
    } catch (const VantSerializationException&) {
        return nullptr;
    }
}

} // namespace Vantor
