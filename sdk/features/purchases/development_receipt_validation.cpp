/*
 * Judges development-store purchases by checking the receipt first and the player's history
 * second. A malformed receipt is therefore reported as InvalidReceipt even when its transaction
 * was already used.
 */
#include "sdk/features/purchases/development_receipt_validation.h"

#include "sdk/core/hashing/digests.h"
#include "sdk/core/json/json_serialization.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/features/purchases/in_app_purchase_validation.h"
#include "sdk/features/purchases/store/receipt_formats.h"
#include "sdk/model/player/player_model_base.h"

namespace Vantor::DevelopmentReceiptValidation {

// The event check comes first because the receipt is dereferenced right after it.
bool HasSoundReceipt(const InAppPurchaseEvent& purchase) {
    if (!InAppPurchaseUtil::IsValidPurchaseEvent(purchase)) return false;
    if (!IsBase64Encoded(*purchase.Receipt)) return false;

    const std::vector<uint8_t> bytes = FromBase64String(*purchase.Receipt);
    const std::string text(bytes.begin(), bytes.end());
    // The digest covers the decoded text, not the Base64 form.
    if (ComputeSHA1(text) != purchase.Signature.OrEmpty()) return false;

    // A matching digest doesn't make the text JSON, so a parse failure counts as an unsound
    // receipt instead of escaping to Validate.
    try {
        const auto content = JsonSerialization::Deserialize<DevelopmentReceiptContent>(text);
        return content.ProductId == purchase.PlatformProductId && content.TransactionId == purchase.TransactionId;
    } catch (const Exception&) {
        return false;
    }
}

DevelopmentReceiptVerdict Validate(const InAppPurchaseEvent& purchase, const IPlayerModelBase& player) {
    if (purchase.Platform != InAppPurchasePlatform::Development) return {.Status = InAppPurchaseStatus::ValidReceipt};
    if (!HasSoundReceipt(purchase)) return {.Status = InAppPurchaseStatus::InvalidReceipt};

    const auto isSameTransaction = [&](const Shared<InAppPurchaseEvent>& claimed) {
        return claimed && claimed->TransactionId == purchase.TransactionId;
    };
    // Only the history is searched, so the purchase being judged doesn't match itself while it is
    // still pending.
    if (std::ranges::any_of(player.InAppPurchaseHistory, isSameTransaction)) {
        return {.Status = InAppPurchaseStatus::ReceiptAlreadyUsed, .IsDuplicateTransaction = true};
    }
    return {.Status = InAppPurchaseStatus::ValidReceipt};
}

} // namespace Vantor::DevelopmentReceiptValidation
