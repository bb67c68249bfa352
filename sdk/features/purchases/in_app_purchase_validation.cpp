/*
 * Checks the form of a reported purchase and copies what a store lookup needs into a flat
 * transaction record. The check takes the fields that every platform must have first, then the one
 * whose rule differs by platform. It changes and logs nothing, so the caller learns only whether
 * the purchase passed.
 */
#include "sdk/features/purchases/in_app_purchase_validation.h"

#include "sdk/core/text/byte_text.h"
#include "sdk/core/text/unicode.h"
#include "sdk/serialization/table.h"

namespace Vantor {

bool InAppPurchaseUtil::IsValidPurchaseEvent(const InAppPurchaseEvent& purchase) {
    // Counted in code points, not bytes; a null id counts as empty. Lengths 8 and 512 pass, 7 and
    // 513 fail, so an accepted purchase has an id that callers may dereference.
    const int32_t idLength = StringLengthCodepoints(purchase.TransactionId.OrEmpty());
    if (idLength < TransactionIdMinLengthCodePoints || idLength > TransactionIdMaxLengthCodePoints) return false;
    if (!purchase.ProductId) return false;
    if (purchase.PlatformProductId.OrEmpty().empty() || purchase.Receipt.OrEmpty().empty()) return false;

    const std::string& signature = purchase.Signature.OrEmpty();
    switch (purchase.Platform) {
        case InAppPurchasePlatform::Google: return !signature.empty() && IsBase64Encoded(signature);
        // The signature is not looked at for Apple. The receipt can be dereferenced because a null
        // one was refused above.
        case InAppPurchasePlatform::Apple: return IsBase64Encoded(*purchase.Receipt);
        case InAppPurchasePlatform::Development: return !signature.empty();
    }
    // Reached only by a platform value outside the three named ones.
    return false;
}

VANT_CLASS(InAppPurchaseTransactionInfo, "Vantor.Core.InAppPurchase",
    Member(1, Platform),
    Member(2, TransactionId),
    Member(3, ProductId),
    Member(10, ProductType),
    Member(4, PlatformProductId),
    Member(5, Receipt),
    Member(6, Signature),
    Member(9, PurchaseTime),
    Member(8, HasMissingContent),
    Member(7, AllowTestPurchases));

InAppPurchaseTransactionInfo InAppPurchaseTransactionInfo::FromPurchaseEvent(const InAppPurchaseEvent& purchase,
                                                                             InAppProductType productType,
                                                                             bool allowTestPurchases) {
    // Designated initializers must keep the order in which the struct declares its fields, so a
    // new field goes to the same place in both.
    return {.Platform = purchase.Platform,
            .TransactionId = purchase.TransactionId,
            .ProductId = purchase.ProductId,
            .ProductType = productType,
            .PlatformProductId = purchase.PlatformProductId,
            .Receipt = purchase.Receipt,
            .Signature = purchase.Signature,
            .PurchaseTime = purchase.PurchaseTime,
            .HasMissingContent = purchase.HasMissingContent,
            .AllowTestPurchases = allowTestPurchases};
}

} // namespace Vantor
