/*
 * Records what the stores answer about each subscription instance and works out a subscription's
 * times and renewal status from those records. An answer enters through PlayerSubscriptionsModel,
 * which picks the product's SubscriptionModel, which in turn updates or adds the instance. Nothing
 * is summed up ahead of time: each question scans the instances anew. Instances disabled due to
 * reuse are kept but passed over, except where a caller asks to include them.
 */
#include "sdk/features/purchases/subscriptions.h"

#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_STRUCT(SubscriptionInstanceState, "Vantor.Core.InAppPurchase",
    Member(5, IsAcquiredViaFamilySharing),
    Member(1, StartTime),
    Member(2, ExpirationTime),
    Member(3, RenewalStatus),
    Member(4, NumPeriods));

VANT_CLASS(SubscriptionQueryResult, "Vantor.Core.InAppPurchase",
    Member(1, OriginalTransactionId),
    Member(2, StateQueriedAt),
    Member(3, State));

VANT_CLASS(SubscriptionInstanceModel, "Vantor.Core.InAppPurchase",
    Member(1, StateQueriedAt),
    Member(2, StateWasAvailableAtLastQuery),
    Member(3, LastKnownStateQueriedAt),
    Member(4, LastKnownState),
    Member(5, DisabledDueToReuse),
    Member(6, ReuseCheckedAt));

VANT_CLASS(SubscriptionModel, "Vantor.Core.InAppPurchase",
    Member(1, SubscriptionInstances));

VANT_CLASS(PlayerSubscriptionsModel, "Vantor.Core.InAppPurchase",
    Member(1, Subscriptions));

std::string SubscriptionInstanceState::ToString() const {
    return Format(
        "{{ IsAcquiredViaFamilySharing={0} StartTime={1} ExpirationTime={2} RenewalStatus={3} NumPeriods={4} }}",
        IsAcquiredViaFamilySharing, StartTime, ExpirationTime, RenewalStatus, NumPeriods);
}

// Starts with no reuse disablement, and ReuseCheckedAt becomes queriedAt. With a null state the
// instance exists but has no LastKnownState, so the searches below skip it.
SubscriptionInstanceModel::SubscriptionInstanceModel(VantTime queriedAt,
                                                     const Nullable<SubscriptionInstanceState>& state) {
    UpdateState(queriedAt, state, /*clearReuseDisablement=*/true);
}

// The two query times drift apart when a state is missing. A state at 10:00 and then null at 11:00
// leave StateQueriedAt at 11:00, LastKnownStateQueriedAt at 10:00 and StateWasAvailableAtLastQuery
// false.
void SubscriptionInstanceModel::UpdateState(VantTime queriedAt, const Nullable<SubscriptionInstanceState>& newState,
                                            bool clearReuseDisablement) {
    StateQueriedAt = queriedAt;
    StateWasAvailableAtLastQuery = newState.HasValue();
    if (newState) {
        LastKnownStateQueriedAt = queriedAt;
        LastKnownState = newState;
    }
    // When false is passed, an existing disablement and the time of its check outlive the update.
    if (clearReuseDisablement) SetDisablementDueToReuse(false, queriedAt);
}

void SubscriptionInstanceModel::SetDisablementDueToReuse(bool disabled, VantTime checkedAt) {
    DisabledDueToReuse = disabled;
    ReuseCheckedAt = checkedAt;
}

// The result points into SubscriptionInstances, so don't hold it across a change to that
// dictionary.
const SubscriptionInstanceModel* SubscriptionModel::TryGetInstanceWithLatestExpirationTime(bool includeDisabled) const {
    const SubscriptionInstanceModel* latest = nullptr;
    for (const SubscriptionInstanceModel& instance : SubscriptionInstances.Values()) {
        // This check also guards the dereferences below, since latest is only ever set to an
        // instance that passed it.
        if (!instance.LastKnownState || (instance.DisabledDueToReuse && !includeDisabled)) continue;
        if (!latest || instance.LastKnownState->ExpirationTime > latest->LastKnownState->ExpirationTime) {
            latest = &instance;
        }
    }
    return latest;
}

// Both times come from one instance, so the start is not the earliest over all instances.
// GetExpirationTime adds its margin to the epoch too, giving two minutes past it when there is no
// instance.
std::pair<VantTime, VantTime> SubscriptionModel::GetStartAndExpirationTime() const {
    const SubscriptionInstanceModel* latest = TryGetInstanceWithLatestExpirationTime(/*includeDisabled=*/false);
    if (!latest) return {VantTime::Epoch, VantTime::Epoch};
    return {latest->LastKnownState->StartTime, latest->LastKnownState->ExpirationTime};
}

// Looks at all usable instances, not just the latest. ExpectedToRenew wins over Unknown, and
// Unknown over NotExpectedToRenew, which is also the answer when no instance counts.
SubscriptionRenewalStatus SubscriptionModel::GetRenewalStatus() const {
    auto overall = SubscriptionRenewalStatus::NotExpectedToRenew;
    for (const SubscriptionInstanceModel& instance : SubscriptionInstances.Values()) {
        // Stricter than the search for the latest instance: a state that the last query did not
        // return still counts for the times, but not for renewal.
        if (instance.DisabledDueToReuse || !instance.LastKnownState || !instance.StateWasAvailableAtLastQuery) continue;

        const SubscriptionRenewalStatus status = instance.LastKnownState->RenewalStatus;
        if (status == SubscriptionRenewalStatus::ExpectedToRenew) return status;
        if (status == SubscriptionRenewalStatus::Unknown) overall = status;
    }
    return overall;
}

// Disabled instances must be included here, or the result could never be true. With a disabled
// instance that expires on day 30 and an enabled one on day 10 this is true, while
// GetStartAndExpirationTime reports day 10.
bool SubscriptionModel::GetLatestInstanceIsDisabledDueToReuse() const {
    const SubscriptionInstanceModel* latest = TryGetInstanceWithLatestExpirationTime(/*includeDisabled=*/true);
    return latest && latest->DisabledDueToReuse;
}

void SubscriptionModel::SetInstanceState(const std::string& originalTransactionId, VantTime queriedAt,
                                         const Nullable<SubscriptionInstanceState>& state, bool clearReuseDisablement) {
    if (SubscriptionInstanceModel* instance = SubscriptionInstances.TryGetValue(originalTransactionId)) {
        instance->UpdateState(queriedAt, state, clearReuseDisablement);
    } else {
        // A new instance has no disablement to keep, so clearReuseDisablement plays no part here.
        SubscriptionInstances.Add(originalTransactionId, {queriedAt, state});
    }
}

void PlayerSubscriptionsModel::SetSubscriptionInstanceState(InAppProductId productId,
                                                            const SubscriptionQueryResult& query,
                                                            bool clearReuseDisablement) {
    // The product gets its entry even when the query has no state.
    Subscriptions.GetOrAdd(productId).SetInstanceState(query.OriginalTransactionId, query.StateQueriedAt, query.State,
                                                       clearReuseDisablement);
}

// Instances are keyed within their product, so each product is tried in turn and the first match
// wins.
SubscriptionInstanceModel* PlayerSubscriptionsModel::TryFindSubscriptionInstance(
    std::string_view originalTransactionId) {
    for (SubscriptionModel& subscription : Subscriptions.Values()) {
        if (auto* instance = subscription.SubscriptionInstances.TryGetValue(originalTransactionId)) return instance;
    }
    return nullptr;
}

InAppProductId PlayerSubscriptionsModel::TryFindProductId(std::string_view originalTransactionId) const {
    for (const auto& [productId, subscription] : Subscriptions) {
        if (subscription.SubscriptionInstances.ContainsKey(originalTransactionId)) return productId;
    }
    return nullptr;
}

} // namespace Vantor
