#include "sdk/features/purchases/store/iap_receipt_extraction.h"

#include "sdk/core/json/json_serialization.h"
#include "sdk/features/purchases/store/receipt_formats.h"

namespace Vantor::IAPReceiptExtraction {
namespace {

using JsonSerialization::Deserialize;

// Whether the purchase data is sound is for the server to judge, so a purchase is not lost over it here.
GooglePlayReceipt ParsePurchaseDataOrDefault(std::string_view json) {
    try {
        return Deserialize<GooglePlayReceipt>(json);
    } catch (const Exception&) {
        return {};
    }
}

ReceiptInfo FromApple(const EngineReceipt& receipt) {
    return {.Store = Store::AppleAppStore, .TransactionId = receipt.TransactionID, .Receipt = receipt.Payload};
}

ReceiptInfo FromGoogle(const EngineReceipt& receipt) {
    const auto payload = Deserialize<GooglePlayPayload>(receipt.Payload.OrEmpty());
    const GooglePlayReceipt purchaseData = ParsePurchaseDataOrDefault(payload.Json.OrEmpty());
    return {.Store = Store::GooglePlay,
            .TransactionId = receipt.TransactionID,
            .Receipt = payload.Json,
            .Signature = payload.Signature,
            .OrderId = purchaseData.OrderId,
            .IsDeferredPurchase = purchaseData.PurchaseState == GooglePlayReceipt::DeferredPurchaseState};
}

ReceiptInfo FromDevelopment(const EngineReceipt& receipt, const StoreProduct& product) {
    // A platform's own development store writes nothing that our server could validate, so its receipt is made here.
    const DevelopmentReceiptAndSignature signedReceipt =
        receipt.IsVantorFakeStore ? Deserialize<DevelopmentReceiptAndSignature>(receipt.Payload.OrEmpty())
                                  : DevelopmentReceiptAndSignature::FromContent(
                                        {.ProductId = product.StoreSpecificId, .TransactionId = receipt.TransactionID});
    return {.Store = Store::Fake,
            .TransactionId = receipt.TransactionID,
            .Receipt = signedReceipt.Receipt,
            .Signature = signedReceipt.Signature,
            .IsDeferredPurchase = receipt.IsDeferredPurchase};
}

} // namespace

ReceiptInfo GetReceiptInfo(const StoreProduct& purchasedProduct) {
    if (!purchasedProduct.Receipt) throw IAPReceiptException("Null receipt string in purchase");

    const auto receipt = Deserialize<EngineReceipt>(*purchasedProduct.Receipt);
    const std::string& storeName = receipt.Store.OrEmpty();
    if (storeName == PurchasingMisc::AppleStoreName) return FromApple(receipt);
    if (storeName == PurchasingMisc::GoogleStoreName) return FromGoogle(receipt);
    if (storeName == PurchasingMisc::EngineFakeStoreName) return FromDevelopment(receipt, purchasedProduct);
    throw IAPReceiptException("Unhandled store: " + storeName);
}

} // namespace Vantor::IAPReceiptExtraction
