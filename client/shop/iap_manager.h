// The bridge between the platform's store and the server's judgement of receipts. It offers the config's products to
// the store, starts purchases for the views, reports each sale that the store completes as an action, and confirms
// the sale to the store only once the server has validated it and the client has claimed it, or once the server has
// found it to be a duplicate, so that an interrupted purchase is offered again. The store hears of the claim, or of the
// cleared duplicate, only once the server has kept that action, so that a crash cannot take a purchase from the buyer
// together with the store's record of it. Log lines begin "[IAP]".
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "client/app/singleton.h"
#include "client/shop/purchase_manager.h"
#include "engine/platform/store.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/model/journal/journal_position.h"

namespace GameLogic {
class PlayerModel;
}

namespace Client {

class IAPManager : public Singleton<IAPManager>, public IPurchaseManager, private Engine::Purchasing::IStoreListener {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class FinishedPurchaseResult { Valid = 0, Duplicate = 1 };

    struct FinishedPurchaseInfo {
        Vantor::InAppProductId ProductId;
        /// The name in analytics.
        std::string ProductName;
        FinishedPurchaseResult Result = FinishedPurchaseResult::Valid;
        Vantor::InAppPurchaseEvent InAppPurchaseEvent;
    };

    IAPManager();

    /// The one manager, made when first asked for; or the stand-in that a test has put in its place.
    static IPurchaseManager& PurchaseManager();
    /// For tests of the manager's callers; null puts the real manager back.
    static void ReplacePurchaseManager(IPurchaseManager* standIn);

    bool ReadyForPurchases() const override { return _storeController != nullptr; }
    bool IsInitialized() const { return ReadyForPurchases(); }
    StartPurchaseResult BuyProductID(const GameLogic::InAppProductInfo& productToBuy,
                                     Vantor::OfferPlacementId placementId) override;
    void OnGameSessionStarted() override;
    void HandlePurchaseValidationFailure(const Vantor::InAppPurchaseEvent& invalidPurchase) override;
    void CompletePendingPurchase(const Vantor::InAppPurchaseEvent& purchaseToComplete) override;
    void ClearDuplicatePendingPurchase(const Vantor::InAppPurchaseEvent& purchaseToClear) override;
    std::string GetPrice(const GameLogic::InAppProductInfo& productToCheck) const override;

    /// The placement at which a purchase of the product was started and has not ended; null when there is none.
    Vantor::OfferPlacementId PlacementOf(Vantor::InAppProductId product) const;
    std::size_t NumOutOfSessionPurchases() const { return _outOfSessionPurchases.size(); }
    std::size_t NumPendingFinishedPurchases() const { return _pendingFinishedPurchases.size(); }
    /// Finished purchases whose store transactions wait for the server to keep the action that ended them.
    std::size_t NumConfirmationsAwaitingServer() const { return _confirmationsAwaitingServer.size(); }

    /// The development store's receipt: Base64 of the compact JSON object with `productId` and `transactionId`, and
    /// as signature the SHA-1 of that text in lower-case hexadecimal.
    static Vantor::InAppPurchaseEvent MakeDevelopmentPurchase(const std::string& transactionId,
                                                              Vantor::InAppProductId productId,
                                                              const std::string& storeSpecificId);

protected:
    void OnAwake() override;
    void Start() override;
    void OnBeingDestroyed() override;
    void Update() override;

private:
    // The store's listener.
    void OnInitializeFailed(Engine::Purchasing::InitializationFailureReason error) override;
    Engine::Purchasing::PurchaseProcessingResult ProcessPurchase(const Engine::Purchasing::Product& purchase) override;
    void OnPurchaseFailed(const Engine::Purchasing::Product* product,
                          Engine::Purchasing::PurchaseFailureReason failureReason) override;
    void OnInitialized(Engine::Purchasing::IStoreController& controller) override;

    Engine::Routine InitializeWhenThereIsAPlayer();
    void InitializePurchasing(const GameLogic::PlayerModel& player);
    void StartGameIAPValidation(GameLogic::PlayerModel& player, const Engine::Purchasing::Product& purchase);
    std::optional<Vantor::InAppPurchaseEvent> TryConvertToGamePurchaseEvent(
        const Engine::Purchasing::Product& purchase, const GameLogic::InAppProductInfo& product) const;
    void FinishPendingPurchase(const Vantor::InAppPurchaseEvent& purchase, FinishedPurchaseResult result);
    void FinishPendingPurchaseNow(const FinishedPurchaseInfo& finishedPurchase);
    void CompleteValidPurchaseNow(const FinishedPurchaseInfo& finishedPurchase);
    void ClearDuplicatePurchaseNow(const FinishedPurchaseInfo& finishedPurchase);
    /// Confirms the store transaction of a finished purchase now if the server has kept its end, else once it has.
    void ConfirmOnceKept(const FinishedPurchaseInfo& finishedPurchase, const Engine::Purchasing::Product& product);
    /// Whether a session's player shows that the server has kept the end of the purchase.
    static bool HasServerKeptTheEnd(const GameLogic::PlayerModel& player, const Vantor::InAppPurchaseEvent& purchase,
                                    FinishedPurchaseResult result);
    Vantor::OfferPlacementId RecordedPlacementOrUnknown(Vantor::InAppProductId product) const;
    const Engine::Purchasing::Product* StoreProductOf(Vantor::InAppProductId product) const;
    void RaisePurchaseCompleted(const PurchaseResult& result);
    void RaisePurchaseEndedWithoutResult(const Vantor::InAppProductId& product, UnfinishedPurchaseReason reason);

    Engine::Purchasing::IStoreController* _storeController = nullptr;
    bool _storeInitializing = false;
    std::vector<FinishedPurchaseInfo> _pendingFinishedPurchases;
    /// By transaction id: the staged position when the end of the purchase was reported. The server has kept that end
    /// once it has confirmed every operation before this position. None when no session ran then.
    std::map<std::string, std::optional<Vantor::JournalPosition>> _endsReportedAt;
    struct AwaitedConfirmation {
        FinishedPurchaseInfo Finished;
        /// The store's catalogue id.
        std::string StoreProductId;
        std::optional<Vantor::JournalPosition> KeptFrom;
    };
    /// In the order in which the purchases finished.
    std::vector<AwaitedConfirmation> _confirmationsAwaitingServer;
    std::vector<Engine::Purchasing::Product> _outOfSessionPurchases;
    /// At most one placement for each product: a second start of a purchase replaces the first one's.
    std::map<Vantor::InAppProductId, Vantor::OfferPlacementId> _placementMatching;
};

} // namespace Client
