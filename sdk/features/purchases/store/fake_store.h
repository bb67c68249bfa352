// A store for development that takes no money, and can be told to be slow, to fail or to corrupt its receipts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/collections/ordered_set.h"
#include "sdk/core/logging/log_channel.h"
#include "sdk/core/time/vant_duration.h"
#include "sdk/features/purchases/store/store_service.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

class Scheduler;

/// The asset of this name holds it as JSON. Delays are in seconds.
struct IAPFakeStoreConfig {
    std::string LocalizedPriceStringFormat = "${0:0.00}";

    bool InitIsSynchronous = false;
    float AsyncInitDelay = 5;
    bool ForceInitFailure = false;
    std::vector<std::string> DisabledProductIds;

    bool PurchaseIsSynchronous = false;
    float AsyncPurchaseDelay = 1;
    bool ForcePurchaseFailure = false;
    bool UseFixedTransactionId = false;
    std::string FixedTransactionId = "fakeTxnFixed0";
    bool ForceIllFormedReceipt = false;
    bool ForceInvalidSignature = false;

    // Written into each receipt, for the server's development validator.
    float ValidationDelay = 1;
    float ValidationTransientErrorProbability = 0;
    bool PretendSubscriptionIsFamilyShared = false;

    bool IgnorePurchaseConfirmation = false;

    /// `assetText` is null when the game has no such asset, which gives the defaults.
    static IAPFakeStoreConfig Load(const Nullable<std::string>& assetText, const LogChannel& log);
};
VANT_DECLARE(IAPFakeStoreConfig);

/// Work that is still delayed when the store ends is dropped. An unknown product id is a `KeyNotFoundException`.
class FakeStore final : public IStoreService {
public:
    FakeStore(Scheduler& scheduler, LogChannel log, IAPFakeStoreConfig config = {});
    FakeStore(const FakeStore&) = delete;
    FakeStore& operator=(const FakeStore&) = delete;

    void Initialize(IStoreListener& listener, std::vector<StoreCatalogEntry> catalog) override;
    const StoreProduct* FindProduct(std::string_view productId) const override;
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(std::string_view productId) override;

    /// What a player's "restore purchases" does: answers at once, then restores the subscriptions.
    void RestoreTransactions(const std::function<void(bool succeeded)>& onAnswer);

    // For developers.
    void RestoreSubscriptions();
    void ForgetPendingPurchases();
    void ReRequestProcessingOfPendingPurchases();
    void ForgetSubscriptions();

private:
    struct Product : StoreProduct {
        Nullable<std::string> OriginalTransactionId;

        bool IsActiveSubscription() const { return Type == StoreProductType::Subscription && Receipt; }
    };

    void Run(bool isSynchronous, float delaySeconds, const std::string& action, std::function<void()> work);
    void FinishInitialization(const std::vector<StoreCatalogEntry>& catalog);
    void FinishPurchase(Product& product);
    Nullable<PurchaseFailureReason> FindRefusal(const Product& product) const;
    void BeginTransaction(Product& product, const std::string& transactionId);
    void OfferToListener(const Product& product);
    void Forget(Product& product);

    bool IsPending(const Product& product) const;
    std::string NewTransactionId() const;
    std::string MakeReceipt(const Product& product) const;

    Scheduler& _scheduler;
    const LogChannel _log;
    const IAPFakeStoreConfig _config;
    Ptr<IStoreListener> _listener;
    OrderedDictionary<std::string, Product> _products;
    OrderedSet<std::string> _pendingTransactionIds;
    /// Delayed work holds this weakly.
    const std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

} // namespace Vantor
