/*
 * Carries a pending purchase from its verdict to its end through three actions that share
 * player.PendingInAppPurchases. The first writes the status onto the pending purchase; the other
 * two go ahead only on the status they expect, ValidReceipt for a claim and ReceiptAlreadyUsed for
 * clearing a duplicate. Each action checks first and changes the player only when commit is true.
 * A claim grants the content, reports the purchase and then removes it from the pending ones, so a
 * repeated claim finds nothing to grant.
 */
#include "sdk/features/purchases/finish_purchase_actions.h"

#include "sdk/config/shared_game_config_base.h"
#include "sdk/features/analytics/purchase_events.h"
#include "sdk/features/purchases/in_app_product_info.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/model/actions/action_codes_core.h"
#include "sdk/model/player/player_listeners.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/value_ref.h"

namespace Vantor {
namespace {

// Shared precondition of the two client actions; it changes nothing, so it can run without commit.
// For a purchase pending as ReceiptAlreadyUsed, a claim expecting ValidReceipt gets
// InvalidInAppTransactionState, while the clearing action gets Success. On Success the id is
// neither null nor empty and has a pending purchase, which the callers rely on when they
// dereference it.
VantActionResult CheckVerdict(const IPlayerModelBase& player, std::string_view action, const std::string& transactionId,
                              InAppPurchaseStatus expected) {
    if (transactionId.empty()) {
        player.Log.Warning("Failed to execute {Action}: Missing transactionId", action);
        return VantActionResult::InvalidInAppTransactionId;
    }
    const Shared<InAppPurchaseEvent> purchase = player.PendingInAppPurchases.GetValueOrDefault(transactionId);
    if (!purchase) {
        player.Log.Warning("Failed to execute {Action}: player.PendingInAppPurchases does not contain {TransactionId}",
                           action, transactionId);
        return VantActionResult::InvalidInAppTransactionState;
    }
    if (purchase->Status != expected) {
        player.Log.Warning(
            "Failed to execute {Action}: invalid transaction status: transactionId={TransactionId}, status={Status}, "
            "expecting {ExpectedStatus}",
            action, transactionId, purchase->Status, expected);
        return VantActionResult::InvalidInAppTransactionState;
    }
    return VantActionResult::Success;
}

// Consumes the rewards in their listed order and records them on the purchase, where
// PurchasedEventOf later reads them. The caller has checked that DynamicContent is set.
void GrantDynamicContent(IPlayerModelBase& player, InAppPurchaseEvent& purchase) {
    const DynamicPurchaseContent& content = *purchase.DynamicContent;
    player.Log.Info("Claiming dynamic content for pending IAP {TransactionId} / {ProductId}", purchase.TransactionId,
                    purchase.ProductId);
    content.OnPurchased(player);

    // Null rewards don't stop the claim: nothing is consumed, and ResolvedDynamicContent still
    // becomes an object, holding an empty list.
    const auto rewards = content.PurchaseRewards();
    if (!rewards) {
        player.Log.Warning(
            "A {DynamicContentType} for {TransactionId} / {ProductId} has null PurchaseRewards; treating as empty",
            DynamicTypeOf(content).Name, purchase.TransactionId, purchase.ProductId);
    }
    const Owned<RewardContextBase> context = player.MakePurchaseRewardContext(purchase);
    for (const auto& reward : rewards.OrEmpty()) reward->InvokeConsume(player, context.Get());
    purchase.ResolvedDynamicContent = MakeShared<ResolvedPurchaseVantRewards>(rewards.OrEmpty());
}

// Copies the queried state of the subscription into the player. ResolvedContent isn't set on this
// path, unlike for other static products.
void GrantSubscription(IPlayerModelBase& player, const InAppPurchaseEvent& purchase,
                       const InAppProductInfoBase& product) {
    // Without a query result no subscription state is set, yet the claim goes on and the purchase
    // still leaves the pending ones.
    if (!purchase.SubscriptionQueryResult) {
        player.Log.Warning("SubscriptionQueryResult is missing when claiming purchase {TransactionId} / {ProductId}",
                           purchase.TransactionId, purchase.ProductId);
        return;
    }

    player.Log.Info("Claiming pending subscription IAP {TransactionId} / {ProductId}", purchase.TransactionId,
                    purchase.ProductId);
    player.IAPSubscriptions->SetSubscriptionInstanceState(product.ProductId, *purchase.SubscriptionQueryResult,
                                                          /*clearReuseDisablement=*/true);
    player.OnClaimedSubscriptionPurchase(purchase, product);
}

// Looks the product up in the current config, which may no longer hold it. In that case nothing is
// granted here, but the caller still completes the purchase, so it can't stay pending forever.
void GrantStaticContent(IPlayerModelBase& player, InAppPurchaseEvent& purchase) {
    const InAppProductInfoBase* product = player.GameConfig->TryGetInAppProductInfo(purchase.ProductId);
    if (!product) {
        player.Log.Warning(
            "ProductId {ProductId} doesn't exist in GameConfig, removing transaction {TransactionId} without giving "
            "loot",
            purchase.ProductId, purchase.TransactionId);
    } else if (product->Type == InAppProductType::Subscription) {
        GrantSubscription(player, purchase, *product);
    } else {
        player.Log.Info("Claiming static content for pending IAP {TransactionId} / {ProductId}", purchase.TransactionId,
                        purchase.ProductId);
        // The result is kept on the purchase because the analytics event and the client listener
        // receive it from there.
        purchase.ResolvedContent = player.OnClaimedInAppProduct(purchase, *product);
    }
}

// Must be called after the grants, since both resolved contents are filled in by them. The last
// field is null when the purchase has no subscription query result.
PlayerEventInAppPurchased PurchasedEventOf(const InAppPurchaseEvent& purchase) {
    const Nullable<SubscriptionQueryResult>& query = purchase.SubscriptionQueryResult;
    return {purchase.ProductId,
            purchase.Platform,
            purchase.TransactionId,
            purchase.OrderId,
            purchase.PlatformProductId,
            purchase.ReferencePrice,
            purchase.GameProductAnalyticsId,
            purchase.TryGetGamePurchaseAnalyticsContext(),
            purchase.ResolvedContent,
            purchase.ResolvedDynamicContent,
            query ? query->State : nullptr};
}

} // namespace

VANT_CLASS(PlayerInAppPurchaseValidated, "Vantor.Core.InAppPurchase",
    Base(PlayerUnsynchronizedServerActionCore<IPlayerModelBase>),
    TypeCode(ActionCodesCore::PlayerInAppPurchaseValidated),
    Member(1, TransactionId),
    Member(2, Status),
    Member(3, IsDuplicateTransaction),
    Member(4, OrderId),
    Member(5, SubscriptionQueryResult));

PlayerInAppPurchaseValidated::PlayerInAppPurchaseValidated(
    Nullable<std::string> transactionId, InAppPurchaseStatus status, bool isDuplicateTransaction,
    Nullable<std::string> orderId, Nullable<Vantor::SubscriptionQueryResult> subscriptionQueryResult)
    : TransactionId(std::move(transactionId)),
      Status(status),
      IsDuplicateTransaction(isDuplicateTransaction),
      OrderId(std::move(orderId)),
      SubscriptionQueryResult(std::move(subscriptionQueryResult)) {}

// Unlike the client actions, this one doesn't look at the status the purchase already has, so a
// later verdict overwrites an earlier one for as long as the purchase is pending.
VantActionResult PlayerInAppPurchaseValidated::Execute(IPlayerModelBase& player, bool commit) const {
    const Shared<InAppPurchaseEvent> purchase = player.PendingInAppPurchases.GetValueOrDefault(TransactionId.OrEmpty());
    if (!purchase) {
        player.Log.Warning(
            "Failed to execute {Action}: No such transactionId {TransactionId} in player.PendingInAppPurchases",
            "PlayerInAppPurchaseValidated", TransactionId);
        return VantActionResult::InvalidInAppTransactionId;
    }
    if (!commit) return VantActionResult::Success;

    player.Log.Info(
        "IAP validation for transaction {TransactionId} complete: status={Status}, "
        "isDuplicateTransaction={IsDuplicateTransaction}!",
        TransactionId, Status, IsDuplicateTransaction);
    // The verdict is written before any removal below, so the purchase is catalogued with its
    // final status.
    purchase->Status = Status;
    purchase->IsDuplicateTransaction = IsDuplicateTransaction;
    // A null query result overwrites the earlier one, whereas a null order id below leaves the old
    // value in place.
    purchase->SubscriptionQueryResult = SubscriptionQueryResult;
    if (OrderId) purchase->OrderId = OrderId;

    // ValidReceipt and ReceiptAlreadyUsed match neither branch and wait for the client's claim or
    // clearing action. Of the two endings here, only the invalid receipt is announced to the
    // client listener.
    if (Status == InAppPurchaseStatus::InvalidReceipt) {
        player.RemoveAndCatalogCompletedPendingInAppPurchase(*TransactionId);
        player.ClientListenerCore->InAppPurchaseValidationFailed(*purchase);
    } else if (Status == InAppPurchaseStatus::MissingContent) {
        player.Log.Warning("Purchase content was missing for transaction {TransactionId} and cannot be completed.",
                           TransactionId);
        player.RemoveAndCatalogCompletedPendingInAppPurchase(*TransactionId);
    }
    return VantActionResult::Success;
}

VANT_CLASS(PlayerClaimPendingInAppPurchase, "Vantor.Core.InAppPurchase",
    Base(PlayerActionCore<IPlayerModelBase>), TypeCode(ActionCodesCore::PlayerClaimPendingInAppPurchase),
    Member(1, TransactionId));

// The steps after the commit check depend on their order: grants fill the purchase, the event
// reads it, and the removal precedes both final callbacks.
VantActionResult PlayerClaimPendingInAppPurchase::Execute(IPlayerModelBase& player, bool commit) const {
    const VantActionResult result = CheckVerdict(player, "PlayerClaimPendingInAppPurchase", TransactionId.OrEmpty(),
                                                 InAppPurchaseStatus::ValidReceipt);
    if (!result.IsSuccess() || !commit) return result;

    // CheckVerdict has just found this key, so At can't miss. The shared pointer keeps the
    // purchase alive after its removal from the pending ones, for the two callbacks that still use
    // it.
    const Shared<InAppPurchaseEvent> purchase = player.PendingInAppPurchases.At(*TransactionId);
    // Dynamic content comes on top of the static product, not in place of it: a purchase with both
    // goes through both grants.
    if (purchase->DynamicContent) GrantDynamicContent(player, *purchase);
    GrantStaticContent(player, *purchase);

    player.EventStream().Event(PurchasedEventOf(*purchase));
    player.RemoveAndCatalogCompletedPendingInAppPurchase(*TransactionId);
    player.ClientListenerCore->InAppPurchaseClaimed(*purchase);
    player.OnInAppPurchaseCompleted(*purchase);
    return VantActionResult::Success;
}

VANT_CLASS(PlayerClearPendingDuplicateInAppPurchase, "Vantor.Core.InAppPurchase",
    Base(PlayerActionCore<IPlayerModelBase>), TypeCode(ActionCodesCore::PlayerClearPendingDuplicateInAppPurchase),
    Member(1, TransactionId));

// Needs the ReceiptAlreadyUsed verdict, so a valid purchase can't be thrown away here unclaimed.
VantActionResult PlayerClearPendingDuplicateInAppPurchase::Execute(IPlayerModelBase& player, bool commit) const {
    const VantActionResult result = CheckVerdict(player, "PlayerClearPendingDuplicateInAppPurchase",
                                                 TransactionId.OrEmpty(), InAppPurchaseStatus::ReceiptAlreadyUsed);
    if (!result.IsSuccess() || !commit) return result;

    const Shared<InAppPurchaseEvent> purchase = player.PendingInAppPurchases.At(*TransactionId);
    player.Log.Info("Clearing pending duplicate IAP {TransactionId} / {ProductId}", TransactionId, purchase->ProductId);
    player.RemoveAndCatalogCompletedPendingInAppPurchase(*TransactionId);
    // The listener gets the purchase through the local shared pointer, as it is no longer pending
    // by now.
    player.ClientListenerCore->DuplicateInAppPurchaseCleared(*purchase);
    return VantActionResult::Success;
}

} // namespace Vantor
