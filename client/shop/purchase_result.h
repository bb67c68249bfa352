// How a purchase ended, as the purchase manager and the offers tell the views.
#pragma once

#include "sdk/core/enum.h"
#include "sdk/features/purchases/in_app_product_id.h"

namespace Client {

VANT_ENUM(PurchaseResultStatus, Success = 0, FailedInPurchasing = 1, FailedInVantor = 2);

VANT_ENUM(FailureReason,
    None = 0,
    FailedToPrepareOrder = 1,
    PurchaseFailedInEngine = 2,
    FailedVantorValidation = 3,
    FailedToStartPurchase = 4,
    VantorActionFailed = 5);

/// Why a purchase attempt ended without a `PurchaseResult`. Only a deferred one is still to come: the store offers it
/// again, as completed, once it is paid.
VANT_ENUM(UnfinishedPurchaseReason,
    Deferred = 0,
    Duplicate = 1,
    NotConvertible = 2,
    AlreadyPending = 3,
    UnknownProduct = 4);

/// The answer of a purchase manager asked to start a purchase.
VANT_ENUM(StartPurchaseResult,
    Ok = 0,
    MissingItemDefinition = 1,
    CannotFindStoreProduct = 2,
    ProductNotForSale = 3,
    StoreInitNotCompleted = 4);

class PurchaseResult {
public:
    /// `productId` is null (none) for a purchase of no known product, such as an offer for a game currency.
    PurchaseResult(PurchaseResultStatus status, Vantor::InAppProductId productId, Client::FailureReason failureReason)
        : _status(status), _productId(std::move(productId)), _failureReason(failureReason) {}

    PurchaseResultStatus Status() const { return _status; }
    const Vantor::InAppProductId& ProductId() const { return _productId; }
    Client::FailureReason FailureReason() const { return _failureReason; }
    bool IsSuccess() const { return _status == PurchaseResultStatus::Success; }

private:
    PurchaseResultStatus _status;
    Vantor::InAppProductId _productId;
    Client::FailureReason _failureReason;
};

} // namespace Client
