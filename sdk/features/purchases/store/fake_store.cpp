#include "sdk/features/purchases/store/fake_store.h"

#include "sdk/core/async/scheduler.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/core/json/json_serialization.h"
#include "sdk/core/random/random_pcg.h"
#include "sdk/core/text/format.h"
#include "sdk/features/purchases/store/receipt_formats.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

// Real stores' ids are long, and these are too so that nothing comes to rely on short ones.
constexpr int32_t MinIdLetters = 200;
constexpr int32_t IdLengthSpread = 100;

Task<> RunLater(Task<> delay, std::shared_ptr<Executor> mainThread, std::weak_ptr<const bool> storeIsAlive,
                LogChannel log, std::function<void()> work) {
    co_await delay;
    co_await SwitchTo(mainThread);
    try {
        if (!storeIsAlive.expired()) work();
    } catch (const std::exception& error) {
        // Nobody awaits this task.
        log.Error("The store's listener failed: {Error}", DescribeException(error));
    }
}

} // namespace

VANT_RECORD(IAPFakeStoreConfig, "Vantor.Engine.IAP",
    Field(LocalizedPriceStringFormat),
    Field(InitIsSynchronous),
    Field(AsyncInitDelay),
    Field(ForceInitFailure),
    Field(DisabledProductIds),
    Field(PurchaseIsSynchronous),
    Field(AsyncPurchaseDelay),
    Field(ForcePurchaseFailure),
    Field(UseFixedTransactionId),
    Field(FixedTransactionId),
    Field(ForceIllFormedReceipt),
    Field(ForceInvalidSignature),
    Field(ValidationDelay),
    Field(ValidationTransientErrorProbability),
    Field(PretendSubscriptionIsFamilyShared),
    Field(IgnorePurchaseConfirmation));

IAPFakeStoreConfig IAPFakeStoreConfig::Load(const Nullable<std::string>& assetText, const LogChannel& log) {
    if (assetText) return JsonSerialization::Deserialize<IAPFakeStoreConfig>(*assetText);

    log.Info("Unable to load Resources/IAPFakeStoreConfig; using default-constructed config.");
    return {};
}

FakeStore::FakeStore(Scheduler& scheduler, LogChannel log, IAPFakeStoreConfig config)
    : _scheduler(scheduler), _log(std::move(log)), _config(std::move(config)) {}

void FakeStore::Initialize(IStoreListener& listener, std::vector<StoreCatalogEntry> catalog) {
    if (_listener) throw InvalidOperationException("The store is initialized only once");
    _listener = &listener;
    Run(_config.InitIsSynchronous, _config.AsyncInitDelay, "initialization",
        [this, catalog = std::move(catalog)] { FinishInitialization(catalog); });
}

const StoreProduct* FakeStore::FindProduct(std::string_view productId) const {
    return _products.TryGetValue(productId);
}

void FakeStore::InitiatePurchase(std::string_view productId) {
    Product& product = _products.At(productId);
    Run(_config.PurchaseIsSynchronous, _config.AsyncPurchaseDelay, "purchase of " + product.Id,
        [this, &product] { FinishPurchase(product); });
}

void FakeStore::ConfirmPendingPurchase(std::string_view productId) {
    Product& product = _products.At(productId);
    if (!product.TransactionId) {
        _log.Warning("Got confirmation for purchase of product {ProductId}, but there is no transaction on it",
                     product.Id);
        return;
    }
    if (!IsPending(product)) {
        _log.Warning("Got confirmation for purchase of product {ProductId}, but it is not pending", product.Id);
        return;
    }
    if (_config.IgnorePurchaseConfirmation) {
        _log.Info(
            "Debug-ignoring confirmation of purchase of product {ProductId} with transaction {TransactionId}, the "
            "purchase remains pending in the fake store",
            product.Id, product.TransactionId);
        return;
    }

    _log.Debug("Got confirmation for purchase {ProductId} with transaction {TransactionId}", product.Id,
               product.TransactionId);
    _pendingTransactionIds.Remove(*product.TransactionId);
    if (product.Type == StoreProductType::Consumable) product.Receipt.Reset();
}

void FakeStore::RestoreTransactions(const std::function<void(bool)>& onAnswer) {
    onAnswer(true);
    RestoreSubscriptions();
}

void FakeStore::RestoreSubscriptions() {
    for (Product& product : _products.Values()) {
        if (!product.IsActiveSubscription()) continue;

        const std::string transactionId = NewTransactionId();
        _log.Debug(
            "Restoring subscription {OldTransactionId} -> {NewTransactionId} (original {OriginalTransactionId}) of "
            "{ProductId}",
            product.TransactionId, transactionId, product.OriginalTransactionId, product.Id);
        BeginTransaction(product, transactionId);
    }
}

void FakeStore::ForgetPendingPurchases() {
    for (Product& product : _products.Values()) {
        if (!IsPending(product)) continue;

        _log.Debug("Forgetting purchase {TransactionId} of {ProductId}", product.TransactionId, product.Id);
        Forget(product);
    }
}

void FakeStore::ReRequestProcessingOfPendingPurchases() {
    for (const Product& product : _products.Values()) {
        if (!IsPending(product)) continue;

        _log.Debug("Re-requesting processing of pending purchase {TransactionId} of {ProductId}", product.TransactionId,
                   product.Id);
        OfferToListener(product);
    }
}

void FakeStore::ForgetSubscriptions() {
    for (Product& product : _products.Values()) {
        if (!product.IsActiveSubscription()) continue;

        _log.Debug("Forgetting subscription {TransactionId} of {ProductId}", product.TransactionId, product.Id);
        Forget(product);
    }
}

void FakeStore::Run(bool isSynchronous, float delaySeconds, const std::string& action, std::function<void()> work) {
    if (isSynchronous) return work();

    _log.Debug("Delaying {Action} by {DelaySeconds} sec", action, delaySeconds);
    const auto delay = VantDuration::FromMilliseconds(static_cast<int64_t>(delaySeconds * 1000));
    RunLater(_scheduler.Delay(delay), _scheduler.MainThread(), _alive, _log, std::move(work));
}

void FakeStore::FinishInitialization(const std::vector<StoreCatalogEntry>& catalog) {
    if (_config.ForceInitFailure) {
        _log.Debug("Initializing with failure");
        _listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        return;
    }

    _log.Debug("Initializing with success");
    for (const StoreCatalogEntry& entry : catalog) {
        const auto storeId = entry.StoreIds.find(PurchasingMisc::EngineFakeStoreName);
        const StoreProduct product{
            .Id = entry.Id,
            .StoreSpecificId = storeId == entry.StoreIds.end() ? entry.Id : storeId->second,
            .Type = entry.Type,
            .AvailableToPurchase = !Contains(_config.DisabledProductIds, entry.Id),
            .LocalizedPriceString = Format(_config.LocalizedPriceStringFormat, entry.ReferencePrice),
            .LocalizedPrice = entry.ReferencePrice,
            .IsoCurrencyCode = "USD"};
        _products.Add(entry.Id, Product{product});
    }
    _listener->OnInitialized();
}

void FakeStore::FinishPurchase(Product& product) {
    if (const Nullable<PurchaseFailureReason> refusal = FindRefusal(product)) {
        _listener->OnPurchaseFailed(product, *refusal);
        return;
    }

    const std::string transactionId = NewTransactionId();
    _log.Debug("Process purchase of {ProductId} with transaction id {TransactionId}", product.Id, transactionId);
    if (product.Type == StoreProductType::Subscription && !product.OriginalTransactionId) {
        product.OriginalTransactionId = transactionId;
    }
    BeginTransaction(product, transactionId);
}

Nullable<PurchaseFailureReason> FakeStore::FindRefusal(const Product& product) const {
    if (IsPending(product)) {
        _log.Debug("Purchase of {ProductId} failed due to an already pending transaction on the product", product.Id);
        return PurchaseFailureReason::ExistingPurchasePending;
    }
    if (_config.ForcePurchaseFailure) {
        _log.Debug("Purchase of {ProductId} failed due to force-failure", product.Id);
        return PurchaseFailureReason::Unknown;
    }
    if (product.Type != StoreProductType::Consumable && product.Receipt) {
        _log.Debug("Purchase of {ProductId} failed because it was already purchased and isn't a consumable",
                   product.Id);
        return PurchaseFailureReason::DuplicateTransaction;
    }
    if (!product.AvailableToPurchase) {
        _log.Debug("Purchase of {ProductId} failed because the product is not available", product.Id);
        return PurchaseFailureReason::ProductUnavailable;
    }
    return nullptr;
}

void FakeStore::BeginTransaction(Product& product, const std::string& transactionId) {
    product.TransactionId = transactionId;
    product.Receipt = MakeReceipt(product);
    _pendingTransactionIds.Add(transactionId);
    OfferToListener(product);
}

void FakeStore::OfferToListener(const Product& product) {
    if (_listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(product.Id);
}

void FakeStore::Forget(Product& product) {
    _pendingTransactionIds.Remove(*product.TransactionId);
    product.TransactionId.Reset();
    product.OriginalTransactionId.Reset();
    product.Receipt.Reset();
}

bool FakeStore::IsPending(const Product& product) const {
    return product.TransactionId && _pendingTransactionIds.Contains(*product.TransactionId);
}

std::string FakeStore::NewTransactionId() const {
    if (_config.UseFixedTransactionId) return _config.FixedTransactionId;

    RandomPCG random = RandomPCG::CreateNew();
    std::string letters(static_cast<size_t>(MinIdLetters + random.NextInt(IdLengthSpread)), 'a');
    for (char& letter : letters) letter = static_cast<char>('a' + random.NextInt('z' - 'a'));
    return "fakeTxn_" + letters;
}

std::string FakeStore::MakeReceipt(const Product& product) const {
    DevelopmentReceiptAndSignature payload =
        _config.ForceIllFormedReceipt
            ? DevelopmentReceiptAndSignature::FromRawReceipt("{InvalidReceiptJson")
            : DevelopmentReceiptAndSignature::FromContent(
                  {.ProductId = product.StoreSpecificId,
                   .TransactionId = product.TransactionId,
                   .OriginalTransactionId = product.OriginalTransactionId,
                   .ValidationDelaySeconds = _config.ValidationDelay,
                   .ValidationTransientErrorProbability = _config.ValidationTransientErrorProbability,
                   .SubscriptionIsAcquiredViaFamilySharing = _config.PretendSubscriptionIsFamilyShared});
    if (_config.ForceInvalidSignature) payload.Signature = "InvalidSignature";

    return JsonSerialization::SerializeToString(EngineReceipt{.Store = std::string(PurchasingMisc::EngineFakeStoreName),
                                                              .TransactionID = product.TransactionId,
                                                              .Payload = JsonSerialization::SerializeToString(payload),
                                                              .IsVantorFakeStore = true});
}

} // namespace Vantor
