// What the offers' popups say when a purchase of an offer fails, or waits for the buyer's approval.
#pragma once

#include "client/shop/purchase_result.h"

namespace Client {

class MenuController;

/// The shop's warning popup, which hides the current popup until it is closed.
void ShowOfferPurchaseFailed(MenuController& menus, const PurchaseResult& result);
/// Says so for a deferred purchase, which arrives once it is approved; the other endings say nothing.
void ShowOfferPurchaseUnfinished(MenuController& menus, UnfinishedPurchaseReason reason);

} // namespace Client
