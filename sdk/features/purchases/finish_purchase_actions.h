// The end of a pending purchase: the server's verdict on its receipt, after which the client claims a valid purchase
// and clears a duplicate.
#pragma once

#include <string>

#include "sdk/features/purchases/in_app_purchase_status.h"
#include "sdk/features/purchases/subscriptions.h"
#include "sdk/model/actions/player_action.h"

namespace Vantor {

/// An invalid receipt and missing content end the purchase at once. With any other verdict it stays pending.
struct PlayerInAppPurchaseValidated final : PlayerUnsynchronizedServerActionCore<IPlayerModelBase> {
    Nullable<std::string> TransactionId;
    InAppPurchaseStatus Status = InAppPurchaseStatus::PendingValidation;
    bool IsDuplicateTransaction = false;
    /// Null leaves the one that the client reported.
    Nullable<std::string> OrderId;
    Nullable<Vantor::SubscriptionQueryResult> SubscriptionQueryResult;

    PlayerInAppPurchaseValidated() = default;
    PlayerInAppPurchaseValidated(Nullable<std::string> transactionId, InAppPurchaseStatus status,
                                 bool isDuplicateTransaction = false, Nullable<std::string> orderId = nullptr,
                                 Nullable<Vantor::SubscriptionQueryResult> subscriptionQueryResult = nullptr);
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerInAppPurchaseValidated);

/// Grants what was bought, and moves the purchase to the history.
struct PlayerClaimPendingInAppPurchase final : PlayerActionCore<IPlayerModelBase> {
    Nullable<std::string> TransactionId;

    PlayerClaimPendingInAppPurchase() = default;
    explicit PlayerClaimPendingInAppPurchase(Nullable<std::string> transactionId)
        : TransactionId(std::move(transactionId)) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerClaimPendingInAppPurchase);

/// Grants nothing, and counts the purchase as failed.
struct PlayerClearPendingDuplicateInAppPurchase final : PlayerActionCore<IPlayerModelBase> {
    Nullable<std::string> TransactionId;

    PlayerClearPendingDuplicateInAppPurchase() = default;
    explicit PlayerClearPendingDuplicateInAppPurchase(Nullable<std::string> transactionId)
        : TransactionId(std::move(transactionId)) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerClearPendingDuplicateInAppPurchase);

} // namespace Vantor
