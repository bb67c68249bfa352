// What a game's analytics learn of a purchase at the moment when it becomes pending.
#pragma once

#include <cstdint>
#include <string>

#include "sdk/features/offers/offer_ids.h"
#include "sdk/features/purchases/in_app_product_info.h"
#include "sdk/features/purchases/in_app_purchase_event.h"

namespace Vantor {

struct InAppPurchaseReport {
    const InAppPurchaseEvent& Purchase;
    const InAppProductInfoBase& Product;
    /// The game's analytics id of what was bought, or else the product's id.
    std::string ItemName;
    int32_t PurchaseIndex = 0;
    /// What the player paid, in the store's currency.
    double Amount = 0;
    Nullable<std::string> CurrencyCode;
    /// "Unknown" unless the purchase is of an offer.
    VantOfferGroupId GroupId;
    OfferPlacementId PlacementId;
};

} // namespace Vantor
