/*
 * Takes an extension purchase from the prepare action in Purchase, through the wait in
 * ConfirmAndBuy, to the store's result in OnPurchaseComplete. A product id sits in
 * _awaitingConfirmation during the wait and in _pendingPurchases once the store purchase has
 * started; IsPending reads both to refuse a second start. The result arrives through the
 * subscription that Start makes, so Start must run before a purchase can end.
 */
#include "client/events/extension/game_event_extension_purchase_manager.h"

#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/shop/iap_manager.h"
#include "logic/actions/events/board_event_actions.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/player/player_model.h"
#include "logic/shop/in_app_product_info.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;
using Vantor::InAppProductId;

namespace {

// The product may be null, as Purchase also reports events that have no extension product; the
// result then carries an empty product id.
PurchaseResult FailedToStart(const BoardEventInfo& info, FailureReason reason) {
    const auto& product = info.ExtensionInAppProduct;
    return {PurchaseResultStatus::FailedInPurchasing, product ? product->ProductId : InAppProductId(), reason};
}

// Reads the player anew at each call. No player, or no pending content for the product, counts as
// not confirmed, so the wait goes on.
bool ConfirmedByServer(const InAppProductId& productId) {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return false;
    const Vantor::PendingDynamicPurchaseContent* pending =
        player->PendingDynamicPurchaseContents.TryGetValue(productId);
    return pending && pending->Status == Vantor::PendingDynamicPurchaseContentStatus::ConfirmedByServer;
}

} // namespace

IPurchaseManager& GameEventExtensionPurchaseManager::PurchaseManager() {
    return IAPManager::PurchaseManager();
}

void GameEventExtensionPurchaseManager::Start() {
    // The purchase manager outlives the scene, so the subscription must end with this component.
    _subscriptions += PurchaseManager().PurchaseCompleted.Subscribe(
        [this](const PurchaseResult& result) { OnPurchaseComplete(result); });
}

std::string GameEventExtensionPurchaseManager::GetPrice(const InAppProductInfo& product) const {
    return PurchaseManager().GetPrice(product);
}

// Ok means only that the order was prepared and the wait has begun; a store purchase that fails
// later still reports through failed.
StartPurchaseResult GameEventExtensionPurchaseManager::Purchase(const BoardEventInfo& info, Completed completed,
                                                                Failed failed) {
    // One store purchase a product: a second start while the first is on its way is refused.
    if (info.ExtensionInAppProduct && IsPending(info.ExtensionInAppProduct->ProductId)) {
        failed(FailedToStart(info, FailureReason::FailedToStartPurchase));
        return StartPurchaseResult::ProductNotForSale;
    }

    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    const bool extendable =
        player && info.ExtensionInAppProduct && player->BoardEvents->CanExtendLatestActivation(info.EventId, *player);
    // The order of the tests matters: the prepare action runs only for an event that can be
    // extended, and nothing is marked as pending unless that action succeeds.
    if (extendable && StaticActionExecutor::Instance().ExecuteAction(PlayerPreparePurchaseGameEventExtension(info)) ==
                          Vantor::VantActionResult::Success) {
        // Marked before the routine starts, because the routine itself takes the mark away.
        _awaitingConfirmation.insert(info.ExtensionInAppProduct->ProductId);
        StartRoutine(ConfirmAndBuy(&info, std::move(completed), std::move(failed)));
        return StartPurchaseResult::Ok;
    }

    // Reached without a player, without an extension product, when the event cannot be extended,
    // or when the prepare action is refused.
    failed(FailedToStart(info, FailureReason::FailedToPrepareOrder));
    return StartPurchaseResult::ProductNotForSale;
}

// The info pointer is held through the wait and then in the stored callback, so the config row
// must outlive the whole purchase.
Routine GameEventExtensionPurchaseManager::ConfirmAndBuy(const BoardEventInfo* info, Completed completed,
                                                         Failed failed) {
    const InAppProductInfo& product = *info->ExtensionInAppProduct;
    while (!ConfirmedByServer(product.ProductId)) co_await EndOfFrame();

    _awaitingConfirmation.erase(product.ProductId);
    const StartPurchaseResult started =
        PurchaseManager().BuyProductID(product, Vantor::OfferPlacementId::FromString(std::string(PlacementId)));
    if (started != StartPurchaseResult::Ok) {
        failed(FailedToStart(*info, FailureReason::FailedToStartPurchase));
        co_return;
    }
    // The callbacks are copied into the map because this routine ends here, long before the store
    // may answer.
    _pendingPurchases[product.ProductId] = [info, completed, failed](const PurchaseResult& result) {
        if (result.IsSuccess()) return completed(*info);
        failed(result);
    };
}

void GameEventExtensionPurchaseManager::OnPurchaseComplete(const PurchaseResult& result) {
    // A store failure without a product row names no product, and so is no extension's.
    if (!result.ProductId()) return;
    const auto pending = _pendingPurchases.find(result.ProductId());
    // The event reports purchases of other products too; those have no entry here and are left
    // alone.
    if (pending == _pendingPurchases.end()) return;

    // The callback is taken out and its entry erased before it runs, so that IsPending is already
    // false if it starts the same purchase again.
    const auto callback = std::move(pending->second);
    _pendingPurchases.erase(pending);
    callback(result);
}

} // namespace Client
