// The JSON records inside receipt texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/serialization/declare.h"

namespace Vantor {

/// The purchase service's wrapper around any store's receipt.
struct EngineReceipt {
    Nullable<std::string> Store;
    Nullable<std::string> TransactionID;
    Nullable<std::string> Payload;
    bool IsVantorFakeStore = false;
    /// A development store's way of saying that the buyer has not paid yet.
    bool IsDeferredPurchase = false;
};
VANT_DECLARE(EngineReceipt);

struct GooglePlayPayload {
    /// A `GooglePlayReceipt`.
    Nullable<std::string> Json;
    Nullable<std::string> Signature;
};
VANT_DECLARE(GooglePlayPayload);

struct GooglePlayReceipt {
    /// The buyer has chosen a way of paying that takes time.
    static constexpr int32_t DeferredPurchaseState = 4;

    Nullable<std::string> OrderId;
    int32_t PurchaseState = 0;
};
VANT_DECLARE(GooglePlayReceipt);

/// Besides the sale, it tells the server's development validator how to behave.
struct DevelopmentReceiptContent {
    Nullable<std::string> ProductId;
    Nullable<std::string> TransactionId;
    Nullable<std::string> OriginalTransactionId;
    float ValidationDelaySeconds = 0;
    float ValidationTransientErrorProbability = 0;
    bool SubscriptionIsAcquiredViaFamilySharing = false;
};
VANT_DECLARE(DevelopmentReceiptContent);

/// The signature is a digest without a key: it proves nothing, and only a development server accepts it.
struct DevelopmentReceiptAndSignature {
    Nullable<std::string> Receipt;
    Nullable<std::string> Signature;

    static DevelopmentReceiptAndSignature FromRawReceipt(std::string_view text);
    static DevelopmentReceiptAndSignature FromContent(const DevelopmentReceiptContent& content);
};
VANT_DECLARE(DevelopmentReceiptAndSignature);

} // namespace Vantor
