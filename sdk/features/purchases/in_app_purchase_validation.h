// What can be checked of a purchase without asking the store, and the record with which a server then asks it.
#pragma once

#include <cstdint>
#include <string>

#include "sdk/features/purchases/in_app_product_info.h"
#include "sdk/features/purchases/in_app_purchase_event.h"

namespace Vantor {

namespace InAppPurchaseUtil {

inline constexpr int32_t TransactionIdMinLengthCodePoints = 8;
inline constexpr int32_t TransactionIdMaxLengthCodePoints = 512;

/// Whether the purchase has what its store's validator needs, in the right form.
bool IsValidPurchaseEvent(const InAppPurchaseEvent& purchase);

} // namespace InAppPurchaseUtil

struct InAppPurchaseTransactionInfo {
    InAppPurchasePlatform Platform = InAppPurchasePlatform::Google;
    Nullable<std::string> TransactionId;
    InAppProductId ProductId;
    InAppProductType ProductType = InAppProductType::Consumable;
    Nullable<std::string> PlatformProductId;
    Nullable<std::string> Receipt;
    Nullable<std::string> Signature;
    VantTime PurchaseTime;
    bool HasMissingContent = false;
    bool AllowTestPurchases = false;

    static InAppPurchaseTransactionInfo FromPurchaseEvent(const InAppPurchaseEvent& purchase,
                                                          InAppProductType productType, bool allowTestPurchases);
};
VANT_DECLARE(InAppPurchaseTransactionInfo);

} // namespace Vantor
