// What the client needs of a platform's in-app purchase service: a catalogue goes in, products with prices come back,
// and each sale stays pending in the store until the client confirms it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/enum.h"
#include "sdk/core/nullable.h"

namespace Vantor {

/// The names under which receipts and catalogues know the stores.
namespace PurchasingMisc {

inline constexpr std::string_view AppleStoreName = "AppleAppStore";
inline constexpr std::string_view GoogleStoreName = "GooglePlay";
inline constexpr std::string_view EngineFakeStoreName = "fake";

} // namespace PurchasingMisc

VANT_ENUM(StoreProductType, Consumable = 0, NonConsumable = 1, Subscription = 2);

VANT_ENUM(InitializationFailureReason, PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2);

VANT_ENUM(PurchaseFailureReason,
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7);

/// With `Pending`, the store keeps the transaction until it is confirmed.
VANT_ENUM(PurchaseProcessingResult, Complete = 0, Pending = 1);

struct StoreCatalogEntry {
    std::string Id;
    StoreProductType Type = StoreProductType::Consumable;
    /// By store name.
    std::map<std::string, std::string, std::less<>> StoreIds;
    /// What a store without prices of its own asks, in US dollars.
    double ReferencePrice = 0;
};

struct StoreProduct {
    std::string Id;
    std::string StoreSpecificId;
    StoreProductType Type = StoreProductType::Consumable;
    bool AvailableToPurchase = false;
    std::string LocalizedPriceString;
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;

    // Of the latest purchase.
    Nullable<std::string> TransactionId;
    /// An `EngineReceipt` as JSON.
    Nullable<std::string> Receipt;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// A transaction has completed, or has been restored.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

/// Products are named by their catalogue ids. The listener is called on the main thread, and must outlive the store.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    virtual void Initialize(IStoreListener& listener, std::vector<StoreCatalogEntry> catalog) = 0;
    /// Null for an unknown id, and for every id until the store is initialized.
    virtual const StoreProduct* FindProduct(std::string_view productId) const = 0;
    virtual void InitiatePurchase(std::string_view productId) = 0;
    virtual void ConfirmPendingPurchase(std::string_view productId) = 0;
};

} // namespace Vantor
