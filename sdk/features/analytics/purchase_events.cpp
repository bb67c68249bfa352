/*
 * Defines the log events of an in-app purchase, from its start through refusal or validation to
 * the granted content, and those of later changes to a subscription. Each event has a table for
 * the serializer and the event registry, a constructor that fills its fields, and an
 * EventDescription that puts the main ones into one line. The events about a store transaction
 * share their common fields through InAppTransactionDetails. The purchase context is optional, so
 * descriptions read it through DisplayStringOf.
 */
#include "sdk/features/analytics/purchase_events.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/features/analytics/analytics_event_codes_core.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

// A null context gives an empty string, so a description with the pattern "{0}: {1} ({2})" then
// ends in "()".
std::string DisplayStringOf(const Shared<const PurchaseAnalyticsContext>& context) {
    return context ? context->GetDisplayStringForEventLog() : std::string();
}

// Written as a template that reads the fields straight from the event, so both validation events
// share one format. For the outcome "Validating", analytics id GemPack, product gems_1, a platform
// shown as P, platform product store.gems_1 and no context, it gives "Validating GemPack
// (gems_1:P:store.gems_1:)".
template <class ValidationEvent>
std::string DescribeValidation(std::string_view outcome, const ValidationEvent& event) {
    return Format("{0} {1} ({2}:{3}:{4}:{5})", outcome, event.GameProductAnalyticsId, event.ProductId, event.Platform,
                  event.PlatformProductId, DisplayStringOf(event.PurchaseContext));
}

} // namespace

// Without a DisplayName the registry would derive "Pending Dynamic Purchase Content Assigned" from
// the class name. The given name tells people that a purchase has started.
VANT_CLASS(PlayerEventPendingDynamicPurchaseContentAssigned, "Vantor.Core.Player",
    Base(PlayerEventBase), TypeCode(AnalyticsEventCodesCore::PlayerPendingDynamicPurchaseContentAssigned),
    Attribute(AnalyticsEventAttribute{
        .DisplayName = "In App Purchase Started (with dynamic content)",
        .DocString = "Player is about to start an IAP flow in the platform store. The purchase contents are "
                     "dynamically generated. The event contents describe the purchase the player is attempting to "
                     "buy."}),
    Member(1, ProductId),
    Member(2, Content),
    Member(3, DeviceId),
    Member(4, GameProductAnalyticsId),
    Member(5, PurchaseContext));

PlayerEventPendingDynamicPurchaseContentAssigned::PlayerEventPendingDynamicPurchaseContentAssigned(
    InAppProductId productId, Shared<const DynamicPurchaseContent> content, Nullable<std::string> deviceId,
    Nullable<std::string> gameProductAnalyticsId, Shared<const PurchaseAnalyticsContext> purchaseContext)
    : ProductId(productId),
      Content(std::move(content)),
      DeviceId(std::move(deviceId)),
      GameProductAnalyticsId(std::move(gameProductAnalyticsId)),
      PurchaseContext(std::move(purchaseContext)) {
    // Both checks look at the members, not the parameters. That matters for the content, whose
    // parameter has already been moved from. The device id, analytics id and context are not
    // checked and may be null.
    if (!ProductId) throw ArgumentNullException("productId");
    if (!Content) throw ArgumentNullException("content");
}

// The content itself is left out of the text; it is found only in the Content member.
std::string PlayerEventPendingDynamicPurchaseContentAssigned::EventDescription() const {
    return Format("{0}: {1} ({2})", ProductId, GameProductAnalyticsId, DisplayStringOf(PurchaseContext));
}

// Differs from the dynamic event in having no Content member, so the numbers after ProductId are
// one lower: DeviceId is 2 here and 3 there. Table lines cannot be copied between the two as they
// stand.
VANT_CLASS(PlayerEventPendingStaticPurchaseContextAssigned, "Vantor.Core.Player",
    Base(PlayerEventBase), TypeCode(AnalyticsEventCodesCore::PlayerPendingStaticPurchaseContextAssigned),
    Attribute(AnalyticsEventAttribute{
        .DisplayName = "In App Purchase Started",
        .DocString = "Player is about to start an IAP flow in the platform store. The purchase contents are "
                     "specified in the IAP config. The event contents describe the purchase the player is "
                     "attempting to buy."}),
    Member(1, ProductId),
    Member(2, DeviceId),
    Member(3, GameProductAnalyticsId),
    Member(4, PurchaseContext));

PlayerEventPendingStaticPurchaseContextAssigned::PlayerEventPendingStaticPurchaseContextAssigned(
    InAppProductId productId, Nullable<std::string> deviceId, Nullable<std::string> gameProductAnalyticsId,
    Shared<const PurchaseAnalyticsContext> purchaseContext)
    : ProductId(productId),
      DeviceId(std::move(deviceId)),
      GameProductAnalyticsId(std::move(gameProductAnalyticsId)),
      PurchaseContext(std::move(purchaseContext)) {
    // The product id is the only required argument, since this event carries no content of its
    // own.
    if (!ProductId) throw ArgumentNullException("productId");
}

std::string PlayerEventPendingStaticPurchaseContextAssigned::EventDescription() const {
    return Format("{0}: {1} ({2})", ProductId, GameProductAnalyticsId, DisplayStringOf(PurchaseContext));
}

VANT_CLASS(PlayerEventInAppPurchaseClientRefused, "Vantor.Core.Player",
    Base(PlayerEventBase), TypeCode(AnalyticsEventCodesCore::PlayerInAppPurchaseClientRefused),
    Attribute(AnalyticsEventAttribute{
        .DisplayName = "In App Purchase Refused by Client",
        .DocString = "Client-side refusal in the IAP flow in the platform store. This can be either a store "
                     "failure, or user cancellation. The event contents describe the error code of the refusal."}),
    Member(1, Reason),
    Member(2, ProductId),
    Member(3, GameProductAnalyticsId),
    Member(4, PurchaseContext));

// Nothing is checked here, unlike in the two start events, so a refusal can be recorded even when
// the product id is empty.
PlayerEventInAppPurchaseClientRefused::PlayerEventInAppPurchaseClientRefused(
    InAppPurchaseClientRefuseReason reason, InAppProductId productId, Nullable<std::string> gameProductAnalyticsId,
    Shared<const PurchaseAnalyticsContext> purchaseContext)
    : Reason(reason),
      ProductId(productId),
      GameProductAnalyticsId(std::move(gameProductAnalyticsId)),
      PurchaseContext(std::move(purchaseContext)) {}

// The analytics id comes first and the product id stands in parentheses, the reverse of the start
// events. GemPack and gems_1 with a reason shown as R and no context give "Purchase of GemPack
// (gems_1) refused by client: R. ()".
std::string PlayerEventInAppPurchaseClientRefused::EventDescription() const {
    return Format("Purchase of {0} ({1}) refused by client: {2}. ({3})", GameProductAnalyticsId, ProductId, Reason,
                  DisplayStringOf(PurchaseContext));
}

// Four of the parameters are nullable strings, three of them in a row, so swapped arguments still
// compile; check the order at each call. OrderId stands last in the initializer list but fourth
// among the parameters. Each field is set from its own parameter alone, so the order of
// initialization has no effect on the result.
InAppTransactionDetails::InAppTransactionDetails(InAppProductId productId, InAppPurchasePlatform platform,
                                                 Nullable<std::string> transactionId, Nullable<std::string> orderId,
                                                 Nullable<std::string> platformProductId, F64 referencePrice,
                                                 Nullable<std::string> gameProductAnalyticsId,
                                                 Shared<const PurchaseAnalyticsContext> purchaseContext)
    : ProductId(productId),
      Platform(platform),
      TransactionId(std::move(transactionId)),
      PlatformProductId(std::move(platformProductId)),
      ReferencePrice(referencePrice),
      GameProductAnalyticsId(std::move(gameProductAnalyticsId)),
      PurchaseContext(std::move(purchaseContext)),
      OrderId(std::move(orderId)) {}

// The table's only base is PlayerEventBase, so the fields held by InAppTransactionDetails have to
// be listed here one by one. A field added there reaches no table by itself. With no DisplayName
// given, the registry derives "In App Validation Started".
VANT_CLASS(PlayerEventInAppValidationStarted, "Vantor.Core.Player",
    Base(PlayerEventBase), TypeCode(AnalyticsEventCodesCore::PlayerInAppValidationStarted),
    Attribute(AnalyticsEventAttribute{
        .DocString = "Server-side IAP validation has started."}),
    Member(1, ProductId),
    Member(2, Platform),
    Member(3, TransactionId),
    Member(4, PlatformProductId),
    Member(5, ReferencePrice),
    Member(6, GameProductAnalyticsId),
    Member(7, PurchaseContext),
    Member(8, OrderId));

// Adds no field of its own and hands everything on in the order that InAppTransactionDetails
// expects.
PlayerEventInAppValidationStarted::PlayerEventInAppValidationStarted(
    InAppProductId productId, InAppPurchasePlatform platform, Nullable<std::string> transactionId,
    Nullable<std::string> orderId, Nullable<std::string> platformProductId, F64 referencePrice,
    Nullable<std::string> gameProductAnalyticsId, Shared<const PurchaseAnalyticsContext> purchaseContext)
    : InAppTransactionDetails(productId, platform, std::move(transactionId), std::move(orderId),
                              std::move(platformProductId), referencePrice, std::move(gameProductAnalyticsId),
                              std::move(purchaseContext)) {}

std::string PlayerEventInAppValidationStarted::EventDescription() const {
    return DescribeValidation("Validating", *this);
}

// Result takes number 1, so the shared fields run from 2 to 9 here, against 1 to 8 in
// PlayerEventInAppValidationStarted.
VANT_CLASS(PlayerEventInAppValidationComplete, "Vantor.Core.Player",
    Base(PlayerEventBase), TypeCode(AnalyticsEventCodesCore::PlayerInAppValidationComplete),
    Attribute(AnalyticsEventAttribute{
        .DocString = "Server-side IAP validation was completed. The event contents describe the result of the "
                     "validation."}),
    Member(1, Result),
    Member(2, ProductId),
    Member(3, Platform),
    Member(4, TransactionId),
    Member(5, PlatformProductId),
    Member(6, ReferencePrice),
    Member(7, GameProductAnalyticsId),
    Member(8, PurchaseContext),
    Member(9, OrderId));

// The result is the first parameter but is set last, because a base is constructed before the
// members.
PlayerEventInAppValidationComplete::PlayerEventInAppValidationComplete(
    ValidationResult result, InAppProductId productId, InAppPurchasePlatform platform,
    Nullable<std::string> transactionId, Nullable<std::string> orderId, Nullable<std::string> platformProductId,
    F64 referencePrice, Nullable<std::string> gameProductAnalyticsId,
    Shared<const PurchaseAnalyticsContext> purchaseContext)
    : InAppTransactionDetails(productId, platform, std::move(transactionId), std::move(orderId),
                              std::move(platformProductId), referencePrice, std::move(gameProductAnalyticsId),
                              std::move(purchaseContext)),
      Result(result) {}

std::string PlayerEventInAppValidationComplete::EventDescription() const {
    // Each result differs only in its opening words; the rest comes from DescribeValidation. The
    // switch has no default, which lets compilers warn when a new ValidationResult is not handled
    // here.
    switch (Result) {
        case ValidationResult::Valid: return DescribeValidation("Validated receipt for", *this);
        case ValidationResult::Invalid: return DescribeValidation("INVALID receipt for", *this);
        case ValidationResult::Duplicate: return DescribeValidation("DUPLICATE receipt for", *this);
        case ValidationResult::MissingContent: return DescribeValidation("MISSING DYNAMIC CONTENT for", *this);
    }
    // Reached only when Result holds a value outside the four cases. Code that prints a log should
    // call EventDescriptionErrorWrapper, which turns a std::exception into text.
    throw InvalidOperationException("invalid state");
}

// The attribute sets schema version 2, where the other events in this file keep the default of 1;
// the registry copies it into the spec. The numbers do not follow the constructor: ResolvedContent
// is 1 but ResolvedDynamicContent is 9, and OrderId is 11 although it is the fourth parameter.
VANT_CLASS(PlayerEventInAppPurchased, "Vantor.Core.Player",
    Base(PlayerEventBase), TypeCode(AnalyticsEventCodesCore::PlayerInAppPurchased),
    Attribute(AnalyticsEventAttribute{
        .SchemaVersion = 2,
        .DocString = "In App Purchase has been completed and the rewards have been granted to the player."}),
    Member(1, ResolvedContent),
    Member(2, ProductId),
    Member(3, Platform),
    Member(4, TransactionId),
    Member(5, PlatformProductId),
    Member(6, ReferencePrice),
    Member(7, GameProductAnalyticsId),
    Member(8, PurchaseContext),
    Member(9, ResolvedDynamicContent),
    Member(10, Subscription),
    Member(11, OrderId));

// The two resolved contents have the same type and stand side by side, so the compiler does not
// notice if they are swapped. Neither is checked for null, nor is it checked that only one is set.
PlayerEventInAppPurchased::PlayerEventInAppPurchased(InAppProductId productId, InAppPurchasePlatform platform,
                                                     Nullable<std::string> transactionId, Nullable<std::string> orderId,
                                                     Nullable<std::string> platformProductId, F64 referencePrice,
                                                     Nullable<std::string> gameProductAnalyticsId,
                                                     Shared<const PurchaseAnalyticsContext> purchaseContext,
                                                     Shared<const ResolvedPurchaseContentBase> resolvedContent,
                                                     Shared<const ResolvedPurchaseContentBase> resolvedDynamicContent,
                                                     Nullable<SubscriptionInstanceState> subscription)
    : InAppTransactionDetails(productId, platform, std::move(transactionId), std::move(orderId),
                              std::move(platformProductId), referencePrice, std::move(gameProductAnalyticsId),
                              std::move(purchaseContext)),
      ResolvedContent(std::move(resolvedContent)),
      ResolvedDynamicContent(std::move(resolvedDynamicContent)),
      Subscription(subscription) {}

std::string PlayerEventInAppPurchased::EventDescription() const {
    // The dynamic content is printed only when ResolvedContent is null. If both are set, the text
    // shows ResolvedContent alone, though both remain in the event.
    return Format("{0}: {1} ({2})", GameProductAnalyticsId,
                  PrettyPrint::Compact(ResolvedContent ? ResolvedContent : ResolvedDynamicContent),
                  DisplayStringOf(PurchaseContext));
}

// The name is given because the derived one would split the abbreviation and read "I A P
// Subscription State Updated".
VANT_CLASS(PlayerEventIAPSubscriptionStateUpdated, "Vantor.Core.Player",
    Base(PlayerEventBase), TypeCode(AnalyticsEventCodesCore::PlayerIAPSubscriptionStateUpdated),
    Attribute(AnalyticsEventAttribute{
        .DisplayName = "IAP Subscription State Updated",
        .DocString = "The state of an IAP subscription was updated. A state update can be a subscription renewal "
                     "or some other change, such as a change in the auto-renewal status of the subscription. Here, "
                     "expiration is not considered a state update, as it happens based on time."}),
    Member(1, ProductId),
    Member(2, OriginalTransactionId),
    Member(3, SubscriptionInstanceState),
    Member(4, OverallExpirationTime),
    Member(5, OverallRenewalStatus));

// The type is written with its namespace because the class has a member of the same name, which
// would otherwise be found first. The instance state may be null, while the overall expiration
// time and renewal status are plain values that every caller has to supply.
PlayerEventIAPSubscriptionStateUpdated::PlayerEventIAPSubscriptionStateUpdated(
    InAppProductId productId, Nullable<std::string> originalTransactionId,
    Nullable<Vantor::SubscriptionInstanceState> subscriptionInstanceState, VantTime overallExpirationTime,
    SubscriptionRenewalStatus overallRenewalStatus)
    : ProductId(productId),
      OriginalTransactionId(std::move(originalTransactionId)),
      SubscriptionInstanceState(subscriptionInstanceState),
      OverallExpirationTime(overallExpirationTime),
      OverallRenewalStatus(overallRenewalStatus) {}

// Shows only the overall values. The instance state and the original transaction id have to be
// read from the members.
std::string PlayerEventIAPSubscriptionStateUpdated::EventDescription() const {
    return Format("Subscription of {0} was updated; expiration time: {1}, renewal status: {2}", ProductId,
                  OverallExpirationTime, OverallRenewalStatus);
}

// The event says that the purchase was reused but has no field for the other account, so that
// account cannot be found from this event alone. OriginalTransactionId is the one link to the
// purchase.
VANT_CLASS(PlayerEventIAPSubscriptionDisabledDueToReuse, "Vantor.Core.Player",
    Base(PlayerEventBase), TypeCode(AnalyticsEventCodesCore::PlayerIAPSubscriptionDisabledDueToReuse),
    Attribute(AnalyticsEventAttribute{
        .DisplayName = "IAP Subscription Disabled Due To Reuse",
        .DocString = "An IAP subscription was disabled for this player because the same purchase was reused on "
                     "another player account. This can happen due to subscription restoration. The subscription "
                     "can be enabled again by restoring it again on this player account."}),
    Member(1, ProductId),
    Member(2, OriginalTransactionId));

PlayerEventIAPSubscriptionDisabledDueToReuse::PlayerEventIAPSubscriptionDisabledDueToReuse(
    InAppProductId productId, Nullable<std::string> originalTransactionId)
    : ProductId(productId), OriginalTransactionId(std::move(originalTransactionId)) {}

// Prints the product only; the original transaction id, which may be null, is left out.
std::string PlayerEventIAPSubscriptionDisabledDueToReuse::EventDescription() const {
    return Format("Subscription of {0} was disabled because the same purchase was reused on another player account",
                  ProductId);
}

} // namespace Vantor
