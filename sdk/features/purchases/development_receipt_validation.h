// How a development server judges a purchase from a development store. Such a receipt proves nothing beyond being
// well formed, so the judgement is that it is whole, that its digest matches, that it names the purchase it comes
// with, and that its transaction has not been claimed before.
#pragma once

#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/features/purchases/in_app_purchase_status.h"

namespace Vantor {

class IPlayerModelBase;

struct DevelopmentReceiptVerdict {
    InAppPurchaseStatus Status = InAppPurchaseStatus::InvalidReceipt;
    bool IsDuplicateTransaction = false;
};

namespace DevelopmentReceiptValidation {

/// A purchase of another platform is judged valid: only its store could say otherwise.
DevelopmentReceiptVerdict Validate(const InAppPurchaseEvent& purchase, const IPlayerModelBase& player);

/// Whether the receipt is the Base64 of a JSON object naming the purchase's store product and transaction, and the
/// signature the SHA-1 of that text.
bool HasSoundReceipt(const InAppPurchaseEvent& purchase);

} // namespace DevelopmentReceiptValidation
} // namespace Vantor
