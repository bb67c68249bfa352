// The player model's bookkeeping of store purchases.
#include <algorithm>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/features/analytics/purchase_events.h"
#include "sdk/features/purchases/in_app_product_info.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/model/player/player_listeners.h"
#include "sdk/model/player/player_model_base.h"

namespace Vantor {
namespace {

// Counts the periods of a subscription that this player has paid for. An instance disabled for
// reuse counts for none, and so does one acquired through family sharing, whatever its NumPeriods.
// Until a state is known the count is 1.
int32_t NumPaidPeriods(const SubscriptionInstanceModel& instance) {
    if (instance.DisabledDueToReuse) return 0;
    if (!instance.LastKnownState) return 1;
    return instance.LastKnownState->IsAcquiredViaFamilySharing ? 0 : instance.LastKnownState->NumPeriods;
}

} // namespace

Shared<const ResolvedPurchaseContentBase> IPlayerModelBase::OnClaimedInAppProduct(const InAppPurchaseEvent&,
                                                                                  const InAppProductInfoBase&) {
    throw NotImplementedException(
        "To integrate in-app purchases, you need to override OnClaimedInAppProduct in the game-specific player model "
        "class");
}

// Rebuilds the total from zero, so repeated calls give the same result. One-time purchases add
// their price at once; subscriptions are priced per period and counted afterwards. A one-time
// purchase of 5 and a subscription at 10 with NumPeriods 3 give 5 + 10 * 3 = 35.
void IPlayerModelBase::UpdateTotalIapSpend() {
    F64 total;
    OrderedDictionary<std::string, F64> periodPrices;
    for (const Shared<InAppPurchaseEvent>& purchase : InAppPurchaseHistory) {
        // Only the price is noted here, since adding it to the total as well would count a period
        // twice. Several purchases with one original transaction id leave the last price in
        // history order.
        if (purchase->SubscriptionQueryResult) {
            periodPrices.AddOrReplace(purchase->SubscriptionQueryResult->OriginalTransactionId,
                                      purchase->ReferencePrice);
        } else if (!purchase->IsDuplicateTransaction) {
            total += purchase->ReferencePrice;
        }
    }
    for (const SubscriptionModel& subscription : IAPSubscriptions->Subscriptions.Values()) {
        for (const auto& [originalTransactionId, instance] : subscription.SubscriptionInstances) {
            // An instance whose id is not in the history takes the default price, and so adds
            // nothing.
            total += periodPrices.GetValueOrDefault(originalTransactionId) * NumPaidPeriods(instance);
        }
    }
    TotalIapSpend = total;
}

bool IPlayerModelBase::CanSetPendingDynamicInAppPurchase(const InAppProductInfoBase& product,
                                                         std::string* error) const {
    const auto refuse = [&](std::string_view reason) {
        if (error) *error = Format(reason, product.ProductId);
        return false;
    };

    if (!product.HasDynamicContent) {
        return refuse("Cannot set dynamic content for in-app product {0} with HasDynamicContent==false");
    }
    // Pending purchases are keyed by transaction id, so finding one by product takes a scan.
    // Contents are kept one per product, and a new one would overwrite the content set for the
    // purchase still pending.
    for (const Shared<InAppPurchaseEvent>& purchase : PendingInAppPurchases.Values()) {
        if (purchase->ProductId != product.ProductId) continue;
        return refuse(
            "Cannot set dynamic content for in-app product {0} because an existing purchase of same product is "
            "pending");
    }
    return true;
}

void IPlayerModelBase::SetPendingDynamicInAppPurchase(const InAppProductInfoBase& product,
                                                      Shared<const DynamicPurchaseContent> content,
                                                      Nullable<std::string> gameProductAnalyticsId,
                                                      Shared<const PurchaseAnalyticsContext> gameAnalyticsContext) {
    // Both checks come before the first change, so a call that throws here leaves the model as it
    // was.
    if (std::string error; !CanSetPendingDynamicInAppPurchase(product, &error)) throw InvalidOperationException(error);
    if (!content) throw ArgumentNullException("content");

    // A further request for the same product replaces the earlier one as long as no purchase of it
    // is pending.
    PendingDynamicPurchaseContents.AddOrReplace(product.ProductId,
                                                {.Content = content,
                                                 .DeviceId = SessionDeviceId,
                                                 .Status = PendingDynamicPurchaseContentStatus::RequestedByClient,
                                                 .GameProductAnalyticsId = gameProductAnalyticsId,
                                                 .GameAnalyticsContext = gameAnalyticsContext});
    EventStream().Event(PlayerEventPendingDynamicPurchaseContentAssigned(product.ProductId, content, SessionDeviceId,
                                                                         gameProductAnalyticsId, gameAnalyticsContext));
    ClientListenerCore->PendingDynamicPurchaseContentAssigned(product.ProductId);
    ServerListenerCore->DynamicInAppPurchaseRequested(product.ProductId);
}

void IPlayerModelBase::RemoveAndCatalogCompletedPendingInAppPurchase(const std::string& transactionId) {
    // This reference keeps the event alive after it is removed from the dictionary.
    const Shared<InAppPurchaseEvent> purchase = PendingInAppPurchases.At(transactionId);
    // Checked before the removal, so a purchase still awaiting its verdict stays pending.
    if (purchase->Status == InAppPurchaseStatus::PendingValidation) {
        throw InvalidOperationException("RemoveAndCatalogCompletedPendingInAppPurchase: " + transactionId +
                                        " still has status PendingValidation");
    }
    PendingInAppPurchases.Remove(transactionId);

    switch (purchase->Status) {
        case InAppPurchaseStatus::ValidReceipt:
            InAppPurchaseHistory.push_back(purchase->CloneForHistory(CurrentTime()));
            UpdateTotalIapSpend();
            break;
        case InAppPurchaseStatus::InvalidReceipt:
        case InAppPurchaseStatus::ReceiptAlreadyUsed:
        case InAppPurchaseStatus::MissingContent:
            // The counter goes on rising while the list keeps the newest 10: after 12 failures it
            // reads 12 and the two oldest entries are gone.
            ++NumFailedInAppPurchases;
            FailedInAppPurchaseHistory.push_back(purchase->CloneForHistory(CurrentTime()));
            while (FailedInAppPurchaseHistory.size() > PlayerModelConstants::FailedInAppPurchaseHistoryMaxSize) {
                FailedInAppPurchaseHistory.erase(FailedInAppPurchaseHistory.begin());
            }
            break;
        // The purchase has already left the pending ones, so a status without a case above ends in
        // neither history.
        default:
            Log.Warning("RemoveAndCatalogCompletedPendingInAppPurchase: status {Status} unhandled for cataloging",
                        purchase->Status);
    }
}

} // namespace Vantor
