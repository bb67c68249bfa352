// The SDK's events about store purchases and subscriptions.
#pragma once

#include <string>

#include "sdk/core/math/fixed_point.h"
#include "sdk/features/analytics/analytics_event.h"
#include "sdk/features/purchases/in_app_purchase_status.h"
#include "sdk/features/purchases/purchase_content.h"
#include "sdk/features/purchases/subscriptions.h"

namespace Vantor {

// Carries the assigned content itself next to the product id, unlike the static counterpart below,
// which has only the context. Content and context are shared pointers to const, so the event
// refers to existing objects and cannot change them.
struct PlayerEventPendingDynamicPurchaseContentAssigned final : PlayerEventBase {
    InAppProductId ProductId;
    Shared<const DynamicPurchaseContent> Content;
    Nullable<std::string> DeviceId;
    Nullable<std::string> GameProductAnalyticsId;
    Shared<const PurchaseAnalyticsContext> PurchaseContext;

    PlayerEventPendingDynamicPurchaseContentAssigned() = default;
    // The device id and the analytics id have the same type and stand side by side, so the
    // compiler does not notice when a caller swaps them.
    PlayerEventPendingDynamicPurchaseContentAssigned(InAppProductId productId,
                                                     Shared<const DynamicPurchaseContent> content,
                                                     Nullable<std::string> deviceId,
                                                     Nullable<std::string> gameProductAnalyticsId,
                                                     Shared<const PurchaseAnalyticsContext> purchaseContext);
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventPendingDynamicPurchaseContentAssigned);

// Same members as the dynamic event except for the content, so a reader has only the ids and the
// context to go by.
struct PlayerEventPendingStaticPurchaseContextAssigned final : PlayerEventBase {
    InAppProductId ProductId;
    Nullable<std::string> DeviceId;
    Nullable<std::string> GameProductAnalyticsId;
    Shared<const PurchaseAnalyticsContext> PurchaseContext;

    PlayerEventPendingStaticPurchaseContextAssigned() = default;
    PlayerEventPendingStaticPurchaseContextAssigned(InAppProductId productId, Nullable<std::string> deviceId,
                                                    Nullable<std::string> gameProductAnalyticsId,
                                                    Shared<const PurchaseAnalyticsContext> purchaseContext);
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventPendingStaticPurchaseContextAssigned);

// Stands apart from InAppTransactionDetails: it records a refusal with its reason and product, and
// has no platform, transaction id, order id or price to offer.
struct PlayerEventInAppPurchaseClientRefused final : PlayerEventBase {
    // Starts as Unknown so that an event without a set reason does not name a false one.
    InAppPurchaseClientRefuseReason Reason = InAppPurchaseClientRefuseReason::Unknown;
    InAppProductId ProductId;
    Nullable<std::string> GameProductAnalyticsId;
    Shared<const PurchaseAnalyticsContext> PurchaseContext;

    PlayerEventInAppPurchaseClientRefused() = default;
    PlayerEventInAppPurchaseClientRefused(InAppPurchaseClientRefuseReason reason, InAppProductId productId,
                                          Nullable<std::string> gameProductAnalyticsId,
                                          Shared<const PurchaseAnalyticsContext> purchaseContext);
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventInAppPurchaseClientRefused);

/// What a validation and a purchase tell of the store's transaction. Each event's table gives these members its own
/// tags.
struct InAppTransactionDetails {
    InAppProductId ProductId;
    // The default is a real platform, not an unknown one, so a default-constructed value reads as
    // Google until the platform is set.
    InAppPurchasePlatform Platform = InAppPurchasePlatform::Google;
    Nullable<std::string> TransactionId;
    Nullable<std::string> PlatformProductId;
    // A fixed-point number, not a floating-point one. No currency is stored beside it, so the
    // amount alone does not tell one.
    F64 ReferencePrice;
    Nullable<std::string> GameProductAnalyticsId;
    Shared<const PurchaseAnalyticsContext> PurchaseContext;
    // Declared last but passed fourth to the constructor, right after the transaction id.
    // Positional code must follow the parameter order, not the member order.
    Nullable<std::string> OrderId;

    InAppTransactionDetails() = default;
    // Three nullable strings follow each other here: transaction, order and platform product id. A
    // call with two of them exchanged still compiles, so check the order at each call.
    InAppTransactionDetails(InAppProductId productId, InAppPurchasePlatform platform,
                            Nullable<std::string> transactionId, Nullable<std::string> orderId,
                            Nullable<std::string> platformProductId, F64 referencePrice,
                            Nullable<std::string> gameProductAnalyticsId,
                            Shared<const PurchaseAnalyticsContext> purchaseContext);
};

// Adds no data of its own. Through its second base it can be passed wherever an
// InAppTransactionDetails reference is wanted, so code that reads the transaction works for the
// start, the completion and the purchase alike.
struct PlayerEventInAppValidationStarted final : PlayerEventBase, InAppTransactionDetails {
    PlayerEventInAppValidationStarted() = default;
    PlayerEventInAppValidationStarted(InAppProductId productId, InAppPurchasePlatform platform,
                                      Nullable<std::string> transactionId, Nullable<std::string> orderId,
                                      Nullable<std::string> platformProductId, F64 referencePrice,
                                      Nullable<std::string> gameProductAnalyticsId,
                                      Shared<const PurchaseAnalyticsContext> purchaseContext);
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventInAppValidationStarted);

struct PlayerEventInAppValidationComplete final : PlayerEventBase, InAppTransactionDetails {
    VANT_NESTED_ENUM(ValidationResult, Valid = 0, Invalid = 1, Duplicate = 2, MissingContent = 3);

    // The default, 0, means Valid. Code that fills a default-constructed event member by member
    // has to set the result for any other outcome.
    ValidationResult Result = ValidationResult::Valid;

    PlayerEventInAppValidationComplete() = default;
    PlayerEventInAppValidationComplete(ValidationResult result, InAppProductId productId,
                                       InAppPurchasePlatform platform, Nullable<std::string> transactionId,
                                       Nullable<std::string> orderId, Nullable<std::string> platformProductId,
                                       F64 referencePrice, Nullable<std::string> gameProductAnalyticsId,
                                       Shared<const PurchaseAnalyticsContext> purchaseContext);
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventInAppValidationComplete);

struct PlayerEventInAppPurchased final : PlayerEventBase, InAppTransactionDetails {
    // Both contents are held through the same base type, and either pointer can be null. The
    // dynamic one has its own member, so the two stay distinguishable even when both are set.
    Shared<const ResolvedPurchaseContentBase> ResolvedContent;
    Shared<const ResolvedPurchaseContentBase> ResolvedDynamicContent;
    Nullable<SubscriptionInstanceState> Subscription;

    PlayerEventInAppPurchased() = default;
    PlayerEventInAppPurchased(InAppProductId productId, InAppPurchasePlatform platform,
                              Nullable<std::string> transactionId, Nullable<std::string> orderId,
                              Nullable<std::string> platformProductId, F64 referencePrice,
                              Nullable<std::string> gameProductAnalyticsId,
                              Shared<const PurchaseAnalyticsContext> purchaseContext,
                              Shared<const ResolvedPurchaseContentBase> resolvedContent,
                              Shared<const ResolvedPurchaseContentBase> resolvedDynamicContent,
                              Nullable<SubscriptionInstanceState> subscription);
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventInAppPurchased);

struct PlayerEventIAPSubscriptionStateUpdated final : PlayerEventBase {
    InAppProductId ProductId;
    Nullable<std::string> OriginalTransactionId;
    // The member has the same name as its type, so the type is written with its namespace; the
    // bare name would change its meaning inside the struct.
    Nullable<Vantor::SubscriptionInstanceState> SubscriptionInstanceState;
    // The overall time and status are plain values beside a nullable instance state, so they exist
    // even when that state is null.
    VantTime OverallExpirationTime;
    SubscriptionRenewalStatus OverallRenewalStatus = SubscriptionRenewalStatus::Unknown;

    PlayerEventIAPSubscriptionStateUpdated() = default;
    PlayerEventIAPSubscriptionStateUpdated(InAppProductId productId, Nullable<std::string> originalTransactionId,
                                           Nullable<Vantor::SubscriptionInstanceState> subscriptionInstanceState,
                                           VantTime overallExpirationTime,
                                           SubscriptionRenewalStatus overallRenewalStatus);
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventIAPSubscriptionStateUpdated);

// Names the subscription by product and original transaction only; it carries neither its state
// nor an expiry, unlike PlayerEventIAPSubscriptionStateUpdated.
struct PlayerEventIAPSubscriptionDisabledDueToReuse final : PlayerEventBase {
    InAppProductId ProductId;
    Nullable<std::string> OriginalTransactionId;

    PlayerEventIAPSubscriptionDisabledDueToReuse() = default;
    PlayerEventIAPSubscriptionDisabledDueToReuse(InAppProductId productId, Nullable<std::string> originalTransactionId);
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventIAPSubscriptionDisabledDueToReuse);

} // namespace Vantor
