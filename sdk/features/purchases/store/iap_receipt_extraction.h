// Takes what the server's validator needs out of the receipt text of a product that a store has just sold.
#pragma once

#include <string>

#include "sdk/core/exceptions.h"
#include "sdk/features/purchases/store/store_service.h"

namespace Vantor::IAPReceiptExtraction {

VANT_ENUM(Store, AppleAppStore = 0, GooglePlay = 1, Fake = 2);

VANT_EXCEPTION(IAPReceiptException, Exception);

struct ReceiptInfo {
    IAPReceiptExtraction::Store Store = IAPReceiptExtraction::Store::AppleAppStore;
    Nullable<std::string> TransactionId;
    Nullable<std::string> Receipt;
    Nullable<std::string> Signature;
    Nullable<std::string> OrderId;
    /// The store has not been paid yet.
    bool IsDeferredPurchase = false;
};

/// A missing receipt or an unknown store is an `IAPReceiptException`, and malformed JSON a `JsonException`.
ReceiptInfo GetReceiptInfo(const StoreProduct& purchasedProduct);

} // namespace Vantor::IAPReceiptExtraction
