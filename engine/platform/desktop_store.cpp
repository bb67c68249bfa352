/*
 * Simulates a phone store's purchase cycle and keeps unfinished purchases in a JSON file.
 * Initialize takes the one listener, and its answer, like that of a purchase, waits in _due until
 * a frame begins. A successful or deferred purchase opens a transaction in _open, is saved, and
 * goes to the listener through Offer; it stays open until ConfirmPendingPurchase removes it. What
 * is still open when the store initializes again is offered again. Steps in _due use _listener
 * unchecked, so RunDueWork skips them when there is none and Release clears them.
 */
#include "engine/platform/desktop_store.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRandomGenerator>
#include <QSaveFile>
#include <algorithm>

#include "engine/app/service.h"
#include "engine/frame/frame_clock.h"
#include "engine/frame/guard.h"
#include "engine/graphics/writing_language.h"
#include "engine/platform/data_folder.h"
#include "sdk/core/logging/engine_log.h"

namespace Engine::Purchasing {
namespace {

// Real stores' ids are long, and the servers accept 8 to 512 characters.
constexpr int TransactionIdDigits = 32;
/// Of the dollar, in which the store prices.
constexpr int CurrencyDecimals = 2;

void Warn(const QString& text) {
    Vantor::EngineLog::Write(Vantor::EngineLogType::Warning, text.toStdString());
}

QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

} // namespace

std::string_view NameOf(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

std::string_view NameOf(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

IStore& Store() {
    return Service<DesktopStore>();
}

DesktopStore::DesktopStore() : DesktopStore(DesktopStoreSettings{.TransactionsFile = DataFolder() + "/Store.json"}) {}

DesktopStore::DesktopStore(DesktopStoreSettings settings) : _settings(std::move(settings)) {
    Load();
}

DesktopStore::~DesktopStore() = default;

void DesktopStore::Initialize(IStoreListener& listener, std::vector<ProductDefinition> catalog) {
    if (_listener) {
        Warn("The store has a listener already, and ignores a second one");
        return;
    }
    // The listener is kept as a pointer and must stay alive until it calls Release.
    _listener = &listener;
    Later([this, catalog = std::move(catalog)] { FinishInitialization(catalog); });
}

void DesktopStore::Release(IStoreListener& listener) {
    if (_listener != &listener) return;

    // Open transactions stay in _open, so the next listener to initialize is offered those in its
    // catalog.
    _listener = nullptr;
    _initialized = false;
    _products.clear();
    _due.clear();
    _frames = {};
}

void DesktopStore::TellNextPurchase(PurchaseOutcome outcome) {
    _toldOutcomes.push_back(outcome);
}

void DesktopStore::SetAvailable(std::string_view productId, bool available) {
    // A product that is not in the catalog, or any product before initialization has finished, is
    // ignored. A new initialization makes the whole catalog available again.
    if (Product* product = Find(productId)) product->AvailableToPurchase = available;
}

void DesktopStore::ApproveDeferredPurchases() {
    for (OpenTransaction& transaction : _open) {
        if (!transaction.Deferred) continue;

        transaction.Deferred = false;
        // The step keeps the id and looks the transaction up again, because _open can change
        // before it runs; if it was confirmed by then, nothing is offered.
        Later([this, productId = transaction.ProductId] {
            if (const OpenTransaction* approved = FindOpen(productId)) Offer(*approved);
        });
    }
    Save();
}

std::vector<std::string> DesktopStore::OpenTransactionIds() const {
    std::vector<std::string> ids;
    for (const OpenTransaction& transaction : _open) ids.push_back(transaction.TransactionId);
    return ids;
}

const Product* DesktopStore::FindProduct(std::string_view productId) const {
    WritePrices();
    // The pointer goes into _products, and holds until Release or a new initialization clears the
    // list.
    const auto found = std::ranges::find(_products, productId, &Product::Id);
    return found == _products.end() ? nullptr : &*found;
}

std::vector<const Product*> DesktopStore::Products() const {
    WritePrices();
    std::vector<const Product*> products;
    for (const Product& product : _products) products.push_back(&product);
    return products;
}

// Only the id is kept, since the list that holds the product may be gone when the step runs. A
// told outcome is used up even if the purchase is then refused: a told Cancel spent on an
// unavailable product does not reach the next purchase.
void DesktopStore::InitiatePurchase(const Product& product) {
    // The outcome is taken now, so that what the store was told applies to the purchases in the order they were asked.
    Later([this, productId = product.Id, outcome = TakeOutcome()] { FinishPurchase(productId, outcome); });
}

void DesktopStore::ConfirmPendingPurchase(const Product& product) {
    const auto open = std::ranges::find(_open, product.Id, &OpenTransaction::ProductId);
    if (open == _open.end()) {
        Warn("The store was asked to confirm a purchase of " + ToQt(product.Id) + ", which has no open transaction");
        return;
    }
    _open.erase(open);
    ++_numConfirmed;
    Save();
}

void DesktopStore::Later(std::function<void()> work) {
    _due.push_back(std::move(work));
    if (!_frames) _frames = FrameClock::OnPhase(FramePhase::Begin, [this] { RunDueWork(); });
}

void DesktopStore::RunDueWork() {
    std::vector<std::function<void()>> work = std::exchange(_due, {});
    if (_due.empty() && work.empty()) _frames = {};
    for (std::function<void()>& step : work) {
        // A listener that throws must not stop the store's other answers.
        if (_listener) Guarded(step);
    }
}

void DesktopStore::FinishInitialization(const std::vector<ProductDefinition>& catalog) {
    if (_settings.FailInitialization) {
        _listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        return;
    }
    if (catalog.empty()) {
        _listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        return;
    }

    _products.clear();
    // Without this, WritePrices could find the language unchanged and leave the new products
    // without price strings.
    _pricesLanguage.reset();
    _products.reserve(catalog.size());
    for (const ProductDefinition& definition : catalog) {
        const auto storeId = definition.StoreIds.find(FakeStoreName);
        _products.push_back({.Id = definition.Id,
                             .StoreSpecificId = storeId == definition.StoreIds.end() ? definition.Id : storeId->second,
                             .Type = definition.Type,
                             .AvailableToPurchase = true,
                             .LocalizedPrice = definition.ReferencePrice,
                             .IsoCurrencyCode = _settings.IsoCurrencyCode});
    }
    _initialized = true;
    // Prices are written and _initialized is set before the call, since the listener may use the
    // store from inside OnInitialized.
    WritePrices();
    _listener->OnInitialized(*this);

    // As a phone's store does, it offers what was left open at the last run once the game is listening.
    const std::vector<OpenTransaction> restored = _open;
    // The loop runs over a copy, because Offer can confirm a transaction and erase it from _open.
    // Transactions for products outside the catalog are not offered, but stay open.
    for (const OpenTransaction& transaction : restored) {
        if (!_listener) return;
        if (Find(transaction.ProductId)) Offer(transaction);
    }
}

void DesktopStore::FinishPurchase(const std::string& productId, PurchaseOutcome outcome) {
    // The refusals come in a fixed order, and the outcome counts only after them. With one
    // purchase of coins still open, a second one told to succeed ends as ExistingPurchasePending,
    // and does so even when coins is no longer available.
    Product* product = Find(productId);
    if (!product) return _listener->OnPurchaseFailed(nullptr, PurchaseFailureReason::ProductUnavailable);
    if (FindOpen(productId))
        return _listener->OnPurchaseFailed(product, PurchaseFailureReason::ExistingPurchasePending);
    if (!product->AvailableToPurchase) {
        return _listener->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
    }

    switch (outcome) {
        case PurchaseOutcome::Cancel: return _listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
        case PurchaseOutcome::Fail: return _listener->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
        case PurchaseOutcome::Succeed:
        case PurchaseOutcome::Defer: break;
    }
    const OpenTransaction transaction{
        .ProductId = productId, .TransactionId = NewTransactionId(), .Deferred = outcome == PurchaseOutcome::Defer};
    // Saving comes before Offer, so that a saved purchase is not lost when the game stops while
    // handling it. Offer gets the local copy, since confirming erases the entry in _open.
    _open.push_back(transaction);
    Save();
    Offer(transaction);
}

void DesktopStore::Offer(const OpenTransaction& transaction) {
    WritePrices();
    Product& product = *Find(transaction.ProductId);
    product.TransactionId = transaction.TransactionId;
    product.Receipt = MakeReceipt(transaction);
    // Complete closes the transaction at once; another result leaves it open until the game
    // confirms it. A deferred one stays open even on Complete: it is offered again after
    // ApproveDeferredPurchases, and then Complete closes it.
    if (_listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete && !transaction.Deferred) {
        ConfirmPendingPurchase(product);
    }
}

Product* DesktopStore::Find(std::string_view productId) {
    const auto found = std::ranges::find(_products, productId, &Product::Id);
    return found == _products.end() ? nullptr : &*found;
}

DesktopStore::OpenTransaction* DesktopStore::FindOpen(std::string_view productId) {
    const auto found = std::ranges::find(_open, productId, &OpenTransaction::ProductId);
    return found == _open.end() ? nullptr : &*found;
}

PurchaseOutcome DesktopStore::TakeOutcome() {
    if (_toldOutcomes.empty()) return _defaultOutcome;

    const PurchaseOutcome outcome = _toldOutcomes.front();
    _toldOutcomes.pop_front();
    return outcome;
}

// The writing language sets the separators and the place of the symbol, and the store's settings
// give the symbol: 4.99 with $ becomes $4.99 in English but 4,99 $ in German.
std::string DesktopStore::FormatPrice(double price) const {
    // The locale's own currency may have other decimals, as the yen has none.
    return QLocale(WritingLanguage())
        .toCurrencyString(price, ToQt(_settings.CurrencySymbol), CurrencyDecimals)
        .toStdString();
}

void DesktopStore::WritePrices() const {
    const QLocale::Language language = WritingLanguage();
    // Formatting runs once for each change of language. After a switch from English to German, the
    // next FindProduct, Products or Offer rewrites the strings; until another switch, later calls
    // return here.
    if (_pricesLanguage == language) return;

    _pricesLanguage = language;
    for (Product& product : _products) product.LocalizedPriceString = FormatPrice(product.LocalizedPrice);
}

// The receipt is built anew for each offer, so IsDeferredPurchase turns from true to false after
// approval.
std::string DesktopStore::MakeReceipt(const OpenTransaction& transaction) const {
    // A phone's development store has nothing of its own to sign; the game builds what the server checks.
    const QJsonObject receipt{{"Store", ToQt(FakeStoreName)},
                              {"TransactionID", ToQt(transaction.TransactionId)},
                              {"Payload", "ThisIsFakeReceiptData"},
                              {"IsDeferredPurchase", transaction.Deferred}};
    return QJsonDocument(receipt).toJson(QJsonDocument::Compact).toStdString();
}

std::string DesktopStore::NewTransactionId() {
    QString digits;
    for (int index = 0; index < TransactionIdDigits; ++index) {
        // bounded(16) gives 0 to 15, one hex digit each time. With the 8 characters of the prefix
        // an id has 40 characters, within the accepted 8 to 512.
        digits += QString::number(QRandomGenerator::system()->bounded(16), 16);
    }
    return "desktop." + digits.toStdString();
}

void DesktopStore::Load() {
    if (_settings.TransactionsFile.empty()) return;

    QFile file(QString::fromStdString(_settings.TransactionsFile));
    // A file that cannot be opened, as when nothing has been saved yet, means no open
    // transactions, and brings no warning.
    if (!file.open(QIODevice::ReadOnly)) return;

    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isArray()) {
        Warn("The store's open transactions are damaged, and are dropped");
        return;
    }
    for (const QJsonValue& entry : document.array()) {
        const QJsonObject transaction = entry.toObject();
        const QString productId = transaction.value("ProductId").toString();
        const QString transactionId = transaction.value("TransactionId").toString();
        // An entry that is not an object reads as empty and is dropped here; a missing Deferred
        // reads as false.
        if (productId.isEmpty() || transactionId.isEmpty()) continue;

        _open.push_back({.ProductId = productId.toStdString(),
                         .TransactionId = transactionId.toStdString(),
                         .Deferred = transaction.value("Deferred").toBool()});
    }
}

void DesktopStore::Save() const {
    if (_settings.TransactionsFile.empty()) return;

    QJsonArray transactions;
    for (const OpenTransaction& transaction : _open) {
        transactions.append(QJsonObject{{"ProductId", ToQt(transaction.ProductId)},
                                        {"TransactionId", ToQt(transaction.TransactionId)},
                                        {"Deferred", transaction.Deferred}});
    }
    // QSaveFile replaces the old file only at commit, so a failed write leaves the last saved list
    // whole.
    QSaveFile file(QString::fromStdString(_settings.TransactionsFile));
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(QJsonDocument(transactions).toJson(QJsonDocument::Compact)) >= 0 && file.commit();
    if (!written) Warn("The store could not keep its open transactions: " + file.errorString());
}

} // namespace Engine::Purchasing
