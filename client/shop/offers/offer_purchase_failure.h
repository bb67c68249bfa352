// What the offers' popups say when a purchase of an offer fails.
#pragma once

#include "client/shop/purchase_result.h"

namespace Client {

class MenuController;

/// Hides the current popup, which comes back when the message is closed.
void ShowOfferPurchaseFailed(MenuController& menus, const PurchaseResult& result);

} // namespace Client
