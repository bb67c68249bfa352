// The stores, and what can become of a purchase made in one.
#pragma once

#include "sdk/core/enum.h"

namespace Vantor {

VANT_ENUM(InAppPurchasePlatform, Google = 0, Apple = 1, Development = 2);

VANT_ENUM(InAppPurchaseStatus,
    PendingValidation = 0,
    ValidReceipt = 1,
    InvalidReceipt = 2,
    ReceiptAlreadyUsed = 3,
    _Reserved_4 = 4,
    _Reserved_5 = 5,
    _Reserved_6 = 6,
    Refunded = 7,
    MissingContent = 8);

VANT_ENUM(InAppPurchaseClientRefuseReason,
    Unknown = 0,
    CompletionActionFailed = 1,
    EngineUserCancelled = 2,
    EnginePurchasingUnavailable = 3,
    EngineExistingPurchasePending = 4,
    EngineProductUnavailable = 5,
    EngineSignatureInvalid = 6,
    EnginePaymentDeclined = 7,
    EngineDuplicateTransaction = 8);

} // namespace Vantor
