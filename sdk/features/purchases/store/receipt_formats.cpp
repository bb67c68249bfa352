#include "sdk/features/purchases/store/receipt_formats.h"

#include "sdk/core/bytes.h"
#include "sdk/core/hashing/digests.h"
#include "sdk/core/json/json_serialization.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_RECORD(EngineReceipt, "Vantor.Engine.IAP",
    Field(Store),
    Field(TransactionID),
    Field(Payload),
    Field(IsVantorFakeStore),
    Field(IsDeferredPurchase));

VANT_RECORD(GooglePlayPayload, "Vantor.Engine.IAP",
    Field(Json, Named("json")),
    Field(Signature, Named("signature")));

VANT_RECORD(GooglePlayReceipt, "Vantor.Engine.IAP",
    Field(OrderId, Named("orderId")),
    Field(PurchaseState, Named("purchaseState")));

VANT_RECORD(DevelopmentReceiptContent, "Vantor.Engine.IAP",
    Field(ProductId, Named("productId")),
    Field(TransactionId, Named("transactionId")),
    Field(OriginalTransactionId, Named("originalTransactionId")),
    Field(ValidationDelaySeconds, Named("validationDelaySeconds")),
    Field(ValidationTransientErrorProbability, Named("validationTransientErrorProbability")),
    Field(SubscriptionIsAcquiredViaFamilySharing, Named("subscriptionIsAcquiredViaFamilySharing")));

VANT_RECORD(DevelopmentReceiptAndSignature, "Vantor.Engine.IAP",
    Field(Receipt),
    Field(Signature));

DevelopmentReceiptAndSignature DevelopmentReceiptAndSignature::FromRawReceipt(std::string_view text) {
    return {.Receipt = ToBase64String(AsBytes(text)), .Signature = ComputeSHA1(text)};
}

DevelopmentReceiptAndSignature DevelopmentReceiptAndSignature::FromContent(const DevelopmentReceiptContent& content) {
    return FromRawReceipt(JsonSerialization::SerializeToString(content));
}

} // namespace Vantor
