// The phone's in-app purchase service: the game hands it a catalogue, gets products with price texts back, and each
// sale stays open in the store until the game confirms it. A sale left open is offered to the game again after a
// restart. The store calls its listener on the main thread, on a later frame than the call that caused it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Purchasing {

/// The names under which catalogues and receipts know the stores.
inline constexpr std::string_view GooglePlayStoreName = "GooglePlay";
inline constexpr std::string_view AppleStoreName = "AppleAppStore";
inline constexpr std::string_view FakeStoreName = "fake";

enum class ProductType { Consumable = 0, NonConsumable = 1 };

enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

std::string_view NameOf(InitializationFailureReason reason);
/// "Unknown" for a value outside the list.
std::string_view NameOf(PurchaseFailureReason reason);

/// With `Pending`, the store keeps the transaction until it is confirmed.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::Consumable;
    /// By store name.
    std::map<std::string, std::string, std::less<>> StoreIds;
    /// What a store without prices of its own asks, in its currency.
    double ReferencePrice = 0;
};

struct Product {
    /// The catalogue's id.
    std::string Id;
    std::string StoreSpecificId;
    ProductType Type = ProductType::Consumable;
    bool AvailableToPurchase = false;
    std::string LocalizedPriceString;
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;

    // Of the open transaction, or of the latest one.
    std::optional<std::string> TransactionId;
    /// The unified receipt, JSON with the members "Store", "TransactionID" and "Payload".
    std::optional<std::string> Receipt;
};

/// What the listener is given once the store is ready.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    /// Null for an id that the catalogue did not have.
    virtual const Product* FindProduct(std::string_view productId) const = 0;
    virtual std::vector<const Product*> Products() const = 0;
    /// The answer comes to the listener, as a processed or a failed purchase.
    virtual void InitiatePurchase(const Product& product) = 0;
    /// Closes the product's open transaction; the store forgets it.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(IStoreController& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// A transaction has completed, or was restored.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    /// `product` is null when the store could not tell which one failed.
    virtual void OnPurchaseFailed(const Product* product, PurchaseFailureReason reason) = 0;
};

class IStore {
public:
    virtual ~IStore() = default;

    /// The store name of its receipts and of the catalogue's store ids.
    virtual std::string_view Name() const = 0;
    /// Once per listener. The listener hears nothing more after `Release`.
    virtual void Initialize(IStoreListener& listener, std::vector<ProductDefinition> catalog) = 0;
    virtual void Release(IStoreListener& listener) = 0;
};

/// The platform's store, one for the application. The desktop has only `DesktopStore`.
IStore& Store();

} // namespace Engine::Purchasing
