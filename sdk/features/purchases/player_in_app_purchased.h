// The client's report that a store has sold a product. The purchase then waits in the player for the server's verdict.
#pragma once

#include <cstdint>
#include <string>

#include "sdk/features/offers/offer_ids.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/model/actions/player_action.h"

namespace Vantor {

struct PlayerInAppPurchased final : PlayerActionCore<IPlayerModelBase> {
    Nullable<InAppPurchaseEvent> Event;
    /// Sent to the server, but not used by the rules.
    Nullable<std::string> ItemName;
    /// The store's localized price, and its ISO currency code.
    double Amount = 0;
    Nullable<std::string> CurrencyCode;
    int32_t IndexOfPurchase = 0;
    /// For analytics, unless the purchase is of an offer, whose group has a placement.
    OfferPlacementId DefaultPlacementId;

    PlayerInAppPurchased() = default;
    PlayerInAppPurchased(InAppPurchaseEvent event, Nullable<std::string> itemName, double amount,
                         Nullable<std::string> currencyCode, int32_t indexOfPurchase,
                         OfferPlacementId defaultPlacementId);
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerInAppPurchased);

} // namespace Vantor
