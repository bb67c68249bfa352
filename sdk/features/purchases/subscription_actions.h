// How the server keeps a player's subscriptions up to date after their purchase has been claimed.
#pragma once

#include <string>

#include "sdk/features/purchases/subscriptions.h"
#include "sdk/model/actions/player_action.h"

namespace Vantor {

/// Refused when the player already holds the result of a later query.
struct PlayerUpdateSubscriptionInstanceState final : PlayerSynchronizedServerActionCore<IPlayerModelBase> {
    Nullable<Vantor::SubscriptionQueryResult> SubscriptionQueryResult;

    PlayerUpdateSubscriptionInstanceState() = default;
    explicit PlayerUpdateSubscriptionInstanceState(Vantor::SubscriptionQueryResult query)
        : SubscriptionQueryResult(std::move(query)) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerUpdateSubscriptionInstanceState);

struct PlayerSetSubscriptionInstanceDisablementDueToReuse final : PlayerSynchronizedServerActionCore<IPlayerModelBase> {
    Nullable<std::string> OriginalTransactionId;
    bool Disable = false;
    VantTime CheckedAt;

    PlayerSetSubscriptionInstanceDisablementDueToReuse() = default;
    PlayerSetSubscriptionInstanceDisablementDueToReuse(std::string originalTransactionId, bool disable,
                                                       VantTime checkedAt)
        : OriginalTransactionId(std::move(originalTransactionId)), Disable(disable), CheckedAt(checkedAt) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerSetSubscriptionInstanceDisablementDueToReuse);

/// Also removes the product from both histories. `TotalIapSpend` stays until it is next derived.
struct PlayerDebugRemoveSubscription final : PlayerSynchronizedServerActionCore<IPlayerModelBase> {
    InAppProductId ProductId;

    PlayerDebugRemoveSubscription() = default;
    explicit PlayerDebugRemoveSubscription(InAppProductId productId) : ProductId(productId) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerDebugRemoveSubscription);

} // namespace Vantor
