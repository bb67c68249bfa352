// A player's subscriptions as the server last learned them from the stores: for each product, one instance for each
// chain of renewals, known by the id of the chain's first transaction.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/features/purchases/in_app_product_id.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

VANT_ENUM(SubscriptionRenewalStatus, Unknown = 0, NotExpectedToRenew = 1, ExpectedToRenew = 2);

struct SubscriptionInstanceState {
    bool IsAcquiredViaFamilySharing = false;
    VantTime StartTime;
    VantTime ExpirationTime;
    SubscriptionRenewalStatus RenewalStatus = SubscriptionRenewalStatus::Unknown;
    int32_t NumPeriods = 0;

    bool operator==(const SubscriptionInstanceState&) const = default;
    std::string ToString() const;
};
VANT_DECLARE(SubscriptionInstanceState);

struct SubscriptionQueryResult {
    std::string OriginalTransactionId;
    VantTime StateQueriedAt;
    /// Null when the store knew nothing of the transaction.
    Nullable<SubscriptionInstanceState> State;
};
VANT_DECLARE(SubscriptionQueryResult);

struct SubscriptionInstanceModel {
    VantTime StateQueriedAt;
    bool StateWasAvailableAtLastQuery = false;
    Nullable<VantTime> LastKnownStateQueriedAt;
    Nullable<SubscriptionInstanceState> LastKnownState;
    /// Another player has restored the same store subscription.
    bool DisabledDueToReuse = false;
    VantTime ReuseCheckedAt;

    SubscriptionInstanceModel() = default;
    SubscriptionInstanceModel(VantTime queriedAt, const Nullable<SubscriptionInstanceState>& state);

    /// A query without a state leaves the last known one in place.
    void UpdateState(VantTime queriedAt, const Nullable<SubscriptionInstanceState>& newState,
                     bool clearReuseDisablement);
    void SetDisablementDueToReuse(bool disabled, VantTime checkedAt);
};
VANT_DECLARE(SubscriptionInstanceModel);

struct SubscriptionModel {
    /// Covers the time that a renewal takes to become known.
    static constexpr VantDuration ExpirationSafetyMargin = VantDuration::FromMinutes(2);

    OrderedDictionary<std::string, SubscriptionInstanceModel> SubscriptionInstances;

    /// Of equals, the one added first. Null when no instance has a known state.
    const SubscriptionInstanceModel* TryGetInstanceWithLatestExpirationTime(bool includeDisabled) const;
    /// Of the latest instance that is not disabled; the epoch twice when there is none.
    std::pair<VantTime, VantTime> GetStartAndExpirationTime() const;
    VantTime StartTime() const { return GetStartAndExpirationTime().first; }
    VantTime GetRawExpirationTime() const { return GetStartAndExpirationTime().second; }
    VantTime GetExpirationTime() const { return GetRawExpirationTime() + ExpirationSafetyMargin; }
    SubscriptionRenewalStatus GetRenewalStatus() const;
    bool GetLatestInstanceIsDisabledDueToReuse() const;

    void SetInstanceState(const std::string& originalTransactionId, VantTime queriedAt,
                          const Nullable<SubscriptionInstanceState>& state, bool clearReuseDisablement);
};
VANT_DECLARE(SubscriptionModel);

struct PlayerSubscriptionsModel {
    OrderedDictionary<InAppProductId, SubscriptionModel> Subscriptions;

    void SetSubscriptionInstanceState(InAppProductId productId, const SubscriptionQueryResult& query,
                                      bool clearReuseDisablement);
    SubscriptionInstanceModel* TryFindSubscriptionInstance(std::string_view originalTransactionId);
    /// The null id when no subscription has such an instance.
    InAppProductId TryFindProductId(std::string_view originalTransactionId) const;
};
VANT_DECLARE(PlayerSubscriptionsModel);

} // namespace Vantor
