#include "sdk/features/purchases/subscription_actions.h"

#include "sdk/features/analytics/purchase_events.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/model/actions/action_codes_core.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_CLASS(PlayerUpdateSubscriptionInstanceState, "Vantor.Core.InAppPurchase",
    Base(PlayerSynchronizedServerActionCore<IPlayerModelBase>),
    TypeCode(ActionCodesCore::PlayerUpdateSubscriptionInstanceState),
    Member(1, SubscriptionQueryResult));

VantActionResult PlayerUpdateSubscriptionInstanceState::Execute(IPlayerModelBase& player, bool commit) const {
    // A missing result names no transaction, so no instance of one.
    if (!SubscriptionQueryResult) return VantActionResult::NoSuchSubscription;
    const Vantor::SubscriptionQueryResult& query = *SubscriptionQueryResult;
    PlayerSubscriptionsModel& subscriptions = *player.IAPSubscriptions;

    SubscriptionInstanceModel* instance = subscriptions.TryFindSubscriptionInstance(query.OriginalTransactionId);
    if (!instance) return VantActionResult::NoSuchSubscription;
    if (query.StateQueriedAt < instance->StateQueriedAt) return VantActionResult::ExistingSubscriptionStateIsNewer;
    if (!commit) return VantActionResult::Success;

    const InAppProductId productId = subscriptions.TryFindProductId(query.OriginalTransactionId);
    player.Log.Info(
        "Updating IAP subscription state: product {ProductId}, transaction {OriginalTransactionId}, state "
        "{SubscriptionState}",
        productId, query.OriginalTransactionId, query.State);

    // The query is compared with what was known before it, so a state that the store no longer reports is logged
    // too, although the instance keeps it as its last known one.
    const Nullable<SubscriptionInstanceState> knownBefore = instance->LastKnownState;
    instance->UpdateState(query.StateQueriedAt, query.State, /*clearReuseDisablement=*/false);
    if (query.State != knownBefore) {
        const SubscriptionModel& subscription = subscriptions.Subscriptions.At(productId);
        player.EventStream().Event(PlayerEventIAPSubscriptionStateUpdated(productId, query.OriginalTransactionId,
                                                                          query.State, subscription.GetExpirationTime(),
                                                                          subscription.GetRenewalStatus()));
    }
    return VantActionResult::Success;
}

VANT_CLASS(PlayerSetSubscriptionInstanceDisablementDueToReuse, "Vantor.Core.InAppPurchase",
    Base(PlayerSynchronizedServerActionCore<IPlayerModelBase>),
    TypeCode(ActionCodesCore::PlayerSetSubscriptionInstanceDisablementDueToReuse),
    Member(1, OriginalTransactionId),
    Member(2, Disable),
    Member(3, CheckedAt));

VantActionResult PlayerSetSubscriptionInstanceDisablementDueToReuse::Execute(IPlayerModelBase& player,
                                                                             bool commit) const {
    const std::string& transactionId = OriginalTransactionId.OrEmpty();
    SubscriptionInstanceModel* instance = player.IAPSubscriptions->TryFindSubscriptionInstance(transactionId);
    if (!instance) return VantActionResult::NoSuchSubscription;
    if (!commit) return VantActionResult::Success;

    const InAppProductId productId = player.IAPSubscriptions->TryFindProductId(transactionId);
    const bool changes = Disable != instance->DisabledDueToReuse;
    if (changes) {
        player.Log.Debug(
            "Setting IAP disablement-due-to-reuse: product {ProductId}, transaction {OriginalTransactionId}, "
            "disable={Disable}",
            productId, transactionId, Disable);
    }
    instance->SetDisablementDueToReuse(Disable, CheckedAt);
    if (changes && Disable) {
        player.EventStream().Event(PlayerEventIAPSubscriptionDisabledDueToReuse(productId, transactionId));
    }
    return VantActionResult::Success;
}

VANT_CLASS(PlayerDebugRemoveSubscription, "Vantor.Core.InAppPurchase",
    Base(PlayerSynchronizedServerActionCore<IPlayerModelBase>),
    TypeCode(ActionCodesCore::PlayerDebugRemoveSubscription), Attribute(DevelopmentOnlyAction{}),
    Member(1, ProductId));

VantActionResult PlayerDebugRemoveSubscription::Execute(IPlayerModelBase& player, bool commit) const {
    if (!player.IAPSubscriptions->Subscriptions.ContainsKey(ProductId)) return VantActionResult::NoSuchSubscription;

    if (commit) {
        const auto isOfProduct = [&](const auto& purchase) { return purchase->ProductId == ProductId; };
        player.IAPSubscriptions->Subscriptions.Remove(ProductId);
        std::erase_if(player.InAppPurchaseHistory, isOfProduct);
        std::erase_if(player.FailedInAppPurchaseHistory, isOfProduct);
    }
    return VantActionResult::Success;
}

} // namespace Vantor
