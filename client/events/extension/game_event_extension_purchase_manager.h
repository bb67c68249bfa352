// Buys the extension of a board event that has run out but may go on: it asks the server to prepare the purchase,
// waits until the server has confirmed it, then starts the store purchase and tells the caller how it ended. The
// extension itself is granted by the purchase's claim, not here.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "client/app/singleton.h"
#include "client/shop/purchase_result.h"
#include "sdk/core/events/subscription.h"
#include "sdk/features/purchases/in_app_product_id.h"

namespace GameLogic {
struct BoardEventInfo;
struct InAppProductInfo;
} // namespace GameLogic

namespace Client {

class IPurchaseManager;

class IGameEventExtensionPurchaseManager {
public:
    using Completed = std::function<void(const GameLogic::BoardEventInfo&)>;
    using Failed = std::function<void(const PurchaseResult&)>;

    /// The store's price text.
    virtual std::string GetPrice(const GameLogic::InAppProductInfo& product) const = 0;
    /// Anything but `Ok` has already called `failed`.
    virtual StartPurchaseResult Purchase(const GameLogic::BoardEventInfo& info, Completed completed, Failed failed) = 0;

protected:
    ~IGameEventExtensionPurchaseManager() = default;
};

class GameEventExtensionPurchaseManager : public Singleton<GameEventExtensionPurchaseManager>,
                                          public IGameEventExtensionPurchaseManager {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr std::string_view PlacementId = "SeasonalEventExtendPopup";

    std::string GetPrice(const GameLogic::InAppProductInfo& product) const override;
    StartPurchaseResult Purchase(const GameLogic::BoardEventInfo& info, Completed completed, Failed failed) override;

    /// From the preparation of a purchase to its end.
    bool IsPending(const Vantor::InAppProductId& productId) const {
        return _awaitingConfirmation.contains(productId) || _pendingPurchases.contains(productId);
    }

protected:
    void Start() override;
    void OnBeingDestroyed() override { _subscriptions.Clear(); }

private:
    /// Waits, without a time limit, for the server to confirm the prepared purchase.
    Engine::Routine ConfirmAndBuy(const GameLogic::BoardEventInfo* info, Completed completed, Failed failed);
    void OnPurchaseComplete(const PurchaseResult& result);
    static IPurchaseManager& PurchaseManager();

    /// One store purchase a product.
    std::map<Vantor::InAppProductId, std::function<void(const PurchaseResult&)>> _pendingPurchases;
    std::set<Vantor::InAppProductId> _awaitingConfirmation;
    Vantor::Subscriptions _subscriptions;
};

} // namespace Client
