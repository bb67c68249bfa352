// The purchase manager as the views and the session see it: it starts store purchases, tells their prices, and hears
// from the session how the server judged them. Views learn how a purchase ended from `PurchaseCompleted`, or, when it
// ended with no result to tell, from `PurchaseEndedWithoutResult`.
#pragma once

#include <string>

#include "client/shop/purchase_result.h"
#include "sdk/core/events/event.h"
#include "sdk/features/offers/offer_ids.h"

namespace Vantor {
struct InAppPurchaseEvent;
}

namespace GameLogic {
struct InAppProductInfo;
}

namespace Client {

class IPurchaseManager {
public:
    virtual ~IPurchaseManager() = default;

    virtual bool ReadyForPurchases() const = 0;
    virtual StartPurchaseResult BuyProductID(const GameLogic::InAppProductInfo& productToBuy,
                                             Vantor::OfferPlacementId placementId) = 0;
    virtual void OnGameSessionStarted() = 0;
    virtual void HandlePurchaseValidationFailure(const Vantor::InAppPurchaseEvent& invalidPurchase) = 0;
    virtual void CompletePendingPurchase(const Vantor::InAppPurchaseEvent& purchaseToComplete) = 0;
    virtual void ClearDuplicatePendingPurchase(const Vantor::InAppPurchaseEvent& purchaseToClear) = 0;
    /// The store's price text, or "-" while the store is not ready or does not know the product.
    virtual std::string GetPrice(const GameLogic::InAppProductInfo& productToCheck) const = 0;

    /// Raised in the frame loop, never inside an action; handlers are called in the order they subscribed.
    Vantor::Event<const PurchaseResult&> PurchaseCompleted;
    /// Raised, in the frame loop too, when an attempt ends and `PurchaseCompleted` will not follow for it: a view that
    /// waits for the purchase closes its loader here. The product is null when the store's product is unknown.
    Vantor::Event<const Vantor::InAppProductId&, UnfinishedPurchaseReason> PurchaseEndedWithoutResult;
};

} // namespace Client
