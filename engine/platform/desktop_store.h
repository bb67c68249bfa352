// The desktop's store, which behaves as a phone's would and takes no money: it prices the catalogue in one currency,
// answers on a later frame, keeps open transactions in the data folder so that a restart offers them again, and can be
// told to defer, cancel or fail a purchase. It calls itself "fake", the name servers know development receipts by.
//
// A phone's store writes its price texts for the phone's locale. The desktop has no store account to take a locale
// from, so its store writes them in the language that the game is shown in, and writes them again when that changes;
// the amount and the currency that a purchase reports stay as they are.
#pragma once

#include <QLocale>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/store.h"
#include "sdk/core/events/subscription.h"

namespace Engine::Purchasing {

/// How a purchase that is asked for ends.
enum class PurchaseOutcome {
    Succeed,
    /// The buyer pays later: the store reports a deferred transaction, and a completed one once approved.
    Defer,
    Cancel,
    Fail,
};

struct DesktopStoreSettings {
    /// An empty path keeps nothing across runs.
    std::string TransactionsFile;
    std::string IsoCurrencyCode = "USD";
    std::string CurrencySymbol = "$";
    bool FailInitialization = false;
};

class DesktopStore final : public IStore, private IStoreController {
public:
    /// Keeps its transactions in the data folder.
    DesktopStore();
    explicit DesktopStore(DesktopStoreSettings settings);
    ~DesktopStore() override;
    DesktopStore(const DesktopStore&) = delete;
    DesktopStore& operator=(const DesktopStore&) = delete;

    std::string_view Name() const override { return FakeStoreName; }
    void Initialize(IStoreListener& listener, std::vector<ProductDefinition> catalog) override;
    void Release(IStoreListener& listener) override;

    // What the store is told, as a developer or a test would tell it.
    /// The next purchases end so, in this order; after them, purchases end in the default outcome.
    void TellNextPurchase(PurchaseOutcome outcome);
    void SetDefaultOutcome(PurchaseOutcome outcome) { _defaultOutcome = outcome; }
    void SetFailInitialization(bool fail) { _settings.FailInitialization = fail; }
    void SetAvailable(std::string_view productId, bool available);
    /// The deferred purchases are paid: each is offered again as completed, on a later frame.
    void ApproveDeferredPurchases();

    /// In the order in which they were opened.
    std::vector<std::string> OpenTransactionIds() const;
    std::size_t NumConfirmed() const { return _numConfirmed; }

private:
    struct OpenTransaction {
        std::string ProductId;
        std::string TransactionId;
        bool Deferred = false;
    };

    const Product* FindProduct(std::string_view productId) const override;
    std::vector<const Product*> Products() const override;
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;

    void Later(std::function<void()> work);
    void RunDueWork();
    void FinishInitialization(const std::vector<ProductDefinition>& catalog);
    void FinishPurchase(const std::string& productId, PurchaseOutcome outcome);
    void Offer(const OpenTransaction& transaction);
    Product* Find(std::string_view productId);
    OpenTransaction* FindOpen(std::string_view productId);
    PurchaseOutcome TakeOutcome();
    std::string FormatPrice(double price) const;
    /// Before any price text is read.
    void WritePrices() const;
    std::string MakeReceipt(const OpenTransaction& transaction) const;
    static std::string NewTransactionId();
    void Load();
    void Save() const;

    DesktopStoreSettings _settings;
    IStoreListener* _listener = nullptr;
    bool _initialized = false;
    /// Their price texts are written as they are read, in the language of that moment.
    mutable std::vector<Product> _products;
    mutable std::optional<QLocale::Language> _pricesLanguage;
    std::vector<OpenTransaction> _open;
    std::deque<PurchaseOutcome> _toldOutcomes;
    PurchaseOutcome _defaultOutcome = PurchaseOutcome::Succeed;
    std::size_t _numConfirmed = 0;
    /// Work for the next frame; what is added while it runs waits for the frame after.
    std::vector<std::function<void()>> _due;
    Vantor::Subscription _frames;
};

} // namespace Engine::Purchasing
