/*
 * Takes a purchase from the buy request to the store's confirmation. `BuyProductID` starts it,
 * `ProcessPurchase` receives it from the store, and `StartGameIAPValidation` turns its receipt
 * into an event and runs a player action with it. `CompletePendingPurchase` or
 * `ClearDuplicatePendingPurchase` later reports its end, and the store gets the confirmation once
 * the server is known to have kept that end. Purchases that arrive without a session, ends that
 * arrive before the store is ready, and confirmations that wait for the server each have a list of
 * their own.
 */
#include "client/shop/iap_manager.h"

#include "client/analytics/builders/player_analytics.h"
#include "client/app/deployment/deployment_config.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/shop/iap_analytics.h"
#include "client/shop/iap_extensions.h"
#include "engine/app/service.h"
#include "engine/frame/guard.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/shop/in_app_product_info.h"
#include "sdk/core/json/json_serialization.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/features/purchases/player_in_app_purchased.h"
#include "sdk/features/purchases/prepare_purchase_actions.h"
#include "sdk/features/purchases/store/iap_receipt_extraction.h"
#include "sdk/features/purchases/store/receipt_formats.h"
#include "sdk/model/client/client_player_model_journal.h"
#include "sdk/model/client/player_client_context.h"

namespace Client {

using namespace Vantor;
using Engine::Purchasing::AppleStoreName;
using Engine::Purchasing::FakeStoreName;
using Engine::Purchasing::GooglePlayStoreName;
using Engine::Purchasing::IStoreController;
using Engine::Purchasing::Product;
using Engine::Purchasing::ProductDefinition;
using Engine::Purchasing::Store;
namespace Purchasing = Engine::Purchasing;
using GameLogic::InAppProductInfo;
using GameLogic::PlayerModel;

namespace {

constexpr std::string_view LogTag = "IAP";

// Null means that the real manager is used. The pointer is not owned.
struct StandIn {
    IPurchaseManager* Manager = nullptr;
};

OfferPlacementId UnknownPlacement() {
    return OfferPlacementId::FromString("Unknown");
}

// The key under which a failed purchase without a config row looks up and clears its placement.
InAppProductId UnknownProduct() {
    static const InAppProductId unknown = InAppProductId::FromString("Unknown");
    return unknown;
}

// Serves the log; whatever is not `Valid` reads as "Duplicate".
std::string_view NameOf(IAPManager::FinishedPurchaseResult result) {
    return result == IAPManager::FinishedPurchaseResult::Valid ? "Valid" : "Duplicate";
}

Ptr<PlayerModel> SessionPlayer() {
    return VantorClient::PlayerModel();
}

/// What the SDK's receipt reading takes.
Vantor::StoreProduct ToSdkProduct(const Product& product) {
    Vantor::StoreProduct converted{.Id = product.Id,
                                   .StoreSpecificId = product.StoreSpecificId,
                                   .AvailableToPurchase = product.AvailableToPurchase,
                                   .LocalizedPriceString = product.LocalizedPriceString,
                                   .LocalizedPrice = product.LocalizedPrice,
                                   .IsoCurrencyCode = product.IsoCurrencyCode};
    // The transaction id and the receipt are copied only if the store has set them; otherwise the
    // converted fields keep their defaults.
    if (product.TransactionId) converted.TransactionId = *product.TransactionId;
    if (product.Receipt) converted.Receipt = *product.Receipt;
    return converted;
}

// An unreadable receipt counts as not deferred. The purchase then goes on through the other checks
// of `ProcessPurchase`, and `TryConvertToGamePurchaseEvent` parses the receipt again and reports
// what is wrong with it.
bool IsDeferredPurchase(const Product& purchase) {
    try {
        return IAPReceiptExtraction::GetReceiptInfo(ToSdkProduct(purchase)).IsDeferredPurchase;
    } catch (const std::exception&) {
        // Whether the receipt is sound is for the conversion, and then the server, to judge.
        return false;
    }
}

// The offer id wins, then the tags of the config row, then the bare product id. The last needs no
// config, so a purchase whose product has left the config still gets a name.
std::string NameOfProduct(const InAppPurchaseEvent& purchase, const InAppProductInfo* product) {
    if (purchase.OfferId) return *purchase.OfferId;
    if (product) return EnumToString(product->IAPTags);
    return purchase.ProductId.ToString();
}

} // namespace

IAPManager::IAPManager() {
    // The manager outlives the scene that first asked for it: a purchase may end after a reload.
    setProperty("persistOnSceneLoad", true);
}

IPurchaseManager& IAPManager::PurchaseManager() {
    if (IPurchaseManager* standIn = Engine::Service<StandIn>().Manager) return *standIn;
    return *Instance();
}

void IAPManager::ReplacePurchaseManager(IPurchaseManager* standIn) {
    Engine::Service<StandIn>().Manager = standIn;
}

void IAPManager::OnAwake() {}

void IAPManager::Start() {
    if (_storeController || _storeInitializing) return;

    StartRoutine(InitializeWhenThereIsAPlayer());
}

// The store was given this object as its listener in `InitializePurchasing`, so the tie is
// released before the object goes.
void IAPManager::OnBeingDestroyed() {
    Store().Release(*this);
}

// The catalogue comes from the player's config, so the set-up cannot begin before a session has a
// player. The wait has no time limit, and the player is read afresh once it ends.
Engine::Routine IAPManager::InitializeWhenThereIsAPlayer() {
    co_await Engine::WaitUntil([] { return SessionPlayer() != nullptr; });
    InitializePurchasing(*SessionPlayer());
}

void IAPManager::InitializePurchasing(const PlayerModel& player) {
    // Checked again because time has passed since `Start` looked. If two routines were waiting for
    // the same player, the second one stops here.
    if (_storeController || _storeInitializing) return;

    // The desktop has no store but the development one, which the deployment's switch would otherwise choose.
    if (!DeploymentConfig::Selected().UseFakePurchasing && Store().Name() == FakeStoreName) {
        CLog::Log("[{0}] Only the development store is available here", LogTag);
    }
    std::vector<ProductDefinition> catalog;
    // The config must hold no subscription at this point: `ToEngineType` throws for one, which
    // ends the set-up before the store is asked.
    for (const InAppProductInfo& product : player.Config().InAppProducts.Values()) {
        ProductDefinition definition{.Id = product.ProductId.ToString(),
                                     .Type = IapExtensions::ToEngineType(product.Type),
                                     .ReferencePrice = product.Price.Double()};
        // Ids are added only for the stores that the row names. A row with just an `AppleId` gets
        // one entry, and the general `Id` is there in any case.
        if (product.GoogleId) definition.StoreIds.emplace(GooglePlayStoreName, *product.GoogleId);
        if (product.AppleId) definition.StoreIds.emplace(AppleStoreName, *product.AppleId);
        if (product.DevelopmentId) definition.StoreIds.emplace(FakeStoreName, *product.DevelopmentId);
        catalog.push_back(std::move(definition));
    }
    // Set before the call, since `OnInitialized` clears it. Were the store to answer within
    // `Initialize`, the other order would leave the flag set for good.
    _storeInitializing = true;
    Store().Initialize(*this, std::move(catalog));
}

void IAPManager::OnInitialized(IStoreController& controller) {
    CLog::Log("[IAP] Purchasing system initialized");
    // Stored before the loop below, because finishing a purchase looks up its product through the
    // controller.
    _storeController = &controller;
    _storeInitializing = false;

    // The queue is emptied before it is walked, so an end that is reported while listeners run
    // does not change the list under the loop.
    for (const FinishedPurchaseInfo& finished : std::exchange(_pendingFinishedPurchases, {})) {
        FinishPendingPurchaseNow(finished);
    }
}

// `_storeInitializing` stays set, which is what makes the checks in `Start` and
// `InitializePurchasing` return from now on.
void IAPManager::OnInitializeFailed(Purchasing::InitializationFailureReason error) {
    // There is no second try: the store stays unavailable until the manager is made again.
    const std::string name(Purchasing::NameOf(error));
    CLog::Warning("[{0}] Purchasing system failed to initialize [error={1}]", LogTag, name);
    GenericAnalyticsExtensions::ErrorOccurred(Analytics(), "iap_shop_init_failed", name);
}

// Returns at once with whether the purchase could be started. `Ok` says nothing about payment: the
// outcome arrives later through `ProcessPurchase` or `OnPurchaseFailed`.
StartPurchaseResult IAPManager::BuyProductID(const InAppProductInfo& productToBuy, OfferPlacementId placementId) {
    if (!ReadyForPurchases()) return StartPurchaseResult::StoreInitNotCompleted;

    const std::string productText = productToBuy.ProductId.ToString();
    const Product* product = IapExtensions::LookupProduct(*_storeController, productToBuy);
    if (!product) {
        CLog::Warning("[{0}] Cannot find store product corresponding to [product={1}]", LogTag, productText);
        return StartPurchaseResult::CannotFindStoreProduct;
    }
    if (!product->AvailableToPurchase) {
        CLog::Warning("[{0}][product={1}] is not available for purchase", LogTag, productText);
        return StartPurchaseResult::ProductNotForSale;
    }

    CLog::Log("[{0}] Initiating the purchase of [product={1}]", LogTag, productText);
    _storeController->InitiatePurchase(*product);
    // Keyed by product, not by transaction, so a new purchase of the same product replaces the
    // placement of the one before. The entry is read for analytics and erased when the purchase
    // ends.
    _placementMatching.insert_or_assign(productToBuy.ConfigKey(), placementId);
    return StartPurchaseResult::Ok;
}

// The dash stands both for a store that is not ready and for a product that it does not know, so
// callers need no error case.
std::string IAPManager::GetPrice(const InAppProductInfo& productToCheck) const {
    if (!ReadyForPurchases()) return "-";

    const Product* product = IapExtensions::LookupProduct(*_storeController, productToCheck);
    return product ? product->LocalizedPriceString : "-";
}

// Gives an empty id when nothing is recorded; `RecordedPlacementOrUnknown` is the variant for
// analytics.
OfferPlacementId IAPManager::PlacementOf(InAppProductId product) const {
    const auto found = _placementMatching.find(product);
    return found == _placementMatching.end() ? OfferPlacementId() : found->second;
}

// The return value decides whether the store may close the transaction. `Pending` keeps it open
// until `ConfirmPendingPurchase`; `Complete` closes it now, which happens here only for a product
// that the config lacks.
Purchasing::PurchaseProcessingResult IAPManager::ProcessPurchase(const Product& purchase) {
    const Ptr<PlayerModel> player = SessionPlayer();
    // Tested before the session, so a deferred purchase is not queued or sent for validation.
    // Listeners are told at once, with an empty product id if no player or row is there to name
    // it.
    if (IsDeferredPurchase(purchase)) {
        const InAppProductInfo* row = player ? IapExtensions::LookupProductInfo(player->Config(), purchase) : nullptr;
        RaisePurchaseEndedWithoutResult(row ? row->ConfigKey() : InAppProductId(), UnfinishedPurchaseReason::Deferred);
        return Purchasing::PurchaseProcessingResult::Pending;
    }

    if (!player) {
        CLog::Log("[IAP] purchase processing requested but no session is active, putting to the queue [product=" +
                  purchase.Id + "].");
        // `OnGameSessionStarted` takes the queue up once there is a player.
        _outOfSessionPurchases.push_back(purchase);
        return Purchasing::PurchaseProcessingResult::Pending;
    }
    if (!IapExtensions::LookupProductInfo(player->Config(), purchase)) {
        CLog::Log("[IAP] Could not find product information for [product=" + purchase.Id + "], finalizing purchase.");
        IapAnalyticsExtensions::PurchaseFailed(Analytics(), UnknownPlacement(), purchase,
                                               IapExtensions::PurchaseIndex(*player), "cannot_identify_iap");
        RaisePurchaseEndedWithoutResult(InAppProductId(), UnfinishedPurchaseReason::UnknownProduct);
        return Purchasing::PurchaseProcessingResult::Complete;
    }

    StartGameIAPValidation(*player, purchase);
    return Purchasing::PurchaseProcessingResult::Pending;
}

// The config must have a row for the purchase, since the look-up is dereferenced unchecked. Both
// callers test this first.
void IAPManager::StartGameIAPValidation(PlayerModel& player, const Product& purchase) {
    const InAppProductInfo& product = *IapExtensions::LookupProductInfo(player.Config(), purchase);
    // Read before the action runs, so it does not count this purchase: after two earlier ones it
    // is 2.
    const int32_t purchaseIndex = IapExtensions::PurchaseIndex(player);
    const OfferPlacementId placement = RecordedPlacementOrUnknown(product.ConfigKey());

    const std::optional<InAppPurchaseEvent> event = TryConvertToGamePurchaseEvent(purchase, product);
    if (!event) {
        CLog::Warning("[IAP] Failed to convert Engine for [product=" + purchase.Id + "] to purchase event.");
        IapAnalyticsExtensions::PurchaseFailed(Analytics(), placement, purchase, purchaseIndex,
                                               "convert_game_purchase_failed");
        _placementMatching.erase(product.ConfigKey());
        RaisePurchaseEndedWithoutResult(product.ConfigKey(), UnfinishedPurchaseReason::NotConvertible);
        return;
    }
    // The store may offer a transaction again while its first claim is still being validated.
    // Running the action a second time is avoided here, and the first claim goes on undisturbed.
    if (player.PendingInAppPurchases.ContainsKey(event->TransactionId.OrEmpty())) {
        CLog::Warning("[IAP][transaction=" + event->TransactionId.OrEmpty() + "] is already pending.");
        IapAnalyticsExtensions::PurchaseFailed(Analytics(), placement, purchase, purchaseIndex,
                                               "transaction_already_pending");
        _placementMatching.erase(product.ConfigKey());
        RaisePurchaseEndedWithoutResult(product.ConfigKey(), UnfinishedPurchaseReason::AlreadyPending);
        return;
    }

    // The placement stays recorded until the purchase is finished. Should the action fail, the transaction stays open
    // in the store, which offers it again when it next starts.
    StaticActionExecutor::Instance().ExecuteAction(PlayerInAppPurchased(
        *event, product.Name, purchase.LocalizedPrice, purchase.IsoCurrencyCode, purchaseIndex, placement));
}

// Builds a small receipt text and has it split into receipt and signature. Transaction "t1" of
// store product "coins" gives {"productId":"coins","transactionId":"t1"}.
InAppPurchaseEvent IAPManager::MakeDevelopmentPurchase(const std::string& transactionId, InAppProductId productId,
                                                       const std::string& storeSpecificId) {
    // The two values are written as they are, without escaping: the server's development validator reads this form.
    const std::string text = "{\"productId\":\"" + storeSpecificId + "\",\"transactionId\":\"" + transactionId + "\"}";
    DevelopmentReceiptAndSignature development = DevelopmentReceiptAndSignature::FromRawReceipt(text);
    return InAppPurchaseEvent::ForDevelopment(transactionId, productId, storeSpecificId, std::move(development.Receipt),
                                              std::move(development.Signature), nullptr, nullptr);
}

// Reads the outer receipt to learn which store wrote it, then builds the event in that store's
// form. Each failure is logged and gives an empty result, which the caller turns into
// `NotConvertible`; parse errors do not leave this method.
std::optional<InAppPurchaseEvent> IAPManager::TryConvertToGamePurchaseEvent(const Product& purchase,
                                                                            const InAppProductInfo& product) const {
    EngineReceipt receipt;
    try {
        // A missing receipt is parsed as empty text, so it takes the same path as a malformed one.
        receipt = JsonSerialization::Deserialize<EngineReceipt>(purchase.Receipt.value_or(""));
    } catch (const std::exception& error) {
        CLog::Error("[{0}] Trying to parse Engine receipt failed: {1}", LogTag, std::string(error.what()));
        return std::nullopt;
    }

    const std::string transactionId = purchase.TransactionId.value_or("");
    const std::string& store = receipt.Store.OrEmpty();
    if (store == AppleStoreName) {
        return InAppPurchaseEvent::ForApple(transactionId, product.ProductId, purchase.StoreSpecificId,
                                            receipt.Payload);
    }
    // Google's data is nested JSON text: the receipt's payload is parsed for `Json` and
    // `Signature`, and `Json` is parsed once more for the order id.
    if (store == GooglePlayStoreName) {
        GooglePlayPayload payload;
        try {
            payload = JsonSerialization::Deserialize<GooglePlayPayload>(receipt.Payload.OrEmpty());
        } catch (const std::exception& error) {
            CLog::Error("[{0}] Failed to parse Google payload: {1}", LogTag, std::string(error.what()));
            return std::nullopt;
        }
        if (!payload.Json) {
            CLog::Error("[{0}] Failed to parse Google receipt: {1}", LogTag, std::string("no purchase data"));
            return std::nullopt;
        }
        GooglePlayReceipt googleReceipt;
        try {
            googleReceipt = JsonSerialization::Deserialize<GooglePlayReceipt>(*payload.Json);
        } catch (const std::exception& error) {
            CLog::Error("[{0}] Failed to parse Google receipt: {1}", LogTag, std::string(error.what()));
            return std::nullopt;
        }
        // The signature covers the exact text of the purchase data, so `payload.Json` is passed on
        // as received and not written anew from the parsed receipt.
        return InAppPurchaseEvent::ForGoogle(transactionId, product.ProductId, purchase.StoreSpecificId, payload.Json,
                                             payload.Signature, googleReceipt.OrderId);
    }
    if (store == FakeStoreName)
        return MakeDevelopmentPurchase(transactionId, product.ProductId, purchase.StoreSpecificId);

    CLog::Log("[IAP] Failed to retrieve purchase event into - invalid platform for IAP");
    return std::nullopt;
}

// Settles what earlier sessions left behind: first the confirmations that still wait for the
// server, then the purchases that arrived while there was no player.
void IAPManager::OnGameSessionStarted() {
    const Ptr<PlayerModel> player = SessionPlayer();
    // Both lists stay as they are, for the next call that finds a player.
    if (!player) return;

    // Confirmations of an earlier session: the new session's player tells whether the server kept what they wait for.
    // One that it did not keep stays open in the store, which offers it again; its purchase is claimed again.
    for (const AwaitedConfirmation& awaited : std::exchange(_confirmationsAwaitingServer, {})) {
        const InAppPurchaseEvent& purchase = awaited.Finished.InAppPurchaseEvent;
        const Product* product = StoreProductOf(awaited.Finished.ProductId);
        // A product that was found also proves that `_storeController` is set, so the next line
        // can use it.
        if (product && HasServerKeptTheEnd(*player, purchase, awaited.Finished.Result)) {
            _storeController->ConfirmPendingPurchase(*product);
        } else {
            CLog::Log("[{0}] The server has not kept the end of [transaction={1}]; it is left to the store", LogTag,
                      purchase.TransactionId.OrEmpty());
        }
    }

    for (const Product& purchase : std::exchange(_outOfSessionPurchases, {})) {
        // The store keeps the transaction open, and offers it again to a later session whose config has the product.
        if (!IapExtensions::LookupProductInfo(player->Config(), purchase)) {
            CLog::Warning("[IAP] The session's config has no product [product=" + purchase.Id +
                          "], leaving its purchase pending in the store.");
            continue;
        }
        StartGameIAPValidation(*player, purchase);
    }
}

// A transaction that is still pending has not ended. Once it is gone from there, a duplicate needs
// no further proof, as it leaves no entry of its own to look for; a valid purchase must also
// appear in the history. So a valid "t1" that is in neither list gives false, and a duplicate "t1"
// gives true.
bool IAPManager::HasServerKeptTheEnd(const PlayerModel& player, const InAppPurchaseEvent& purchase,
                                     FinishedPurchaseResult result) {
    const std::string transactionId = purchase.TransactionId.OrEmpty();
    if (player.PendingInAppPurchases.ContainsKey(transactionId)) return false;
    if (result == FinishedPurchaseResult::Duplicate) return true;
    return std::ranges::any_of(player.InAppPurchaseHistory, [&](const Shared<InAppPurchaseEvent>& claimed) {
        return claimed->TransactionId.OrEmpty() == transactionId;
    });
}

void IAPManager::Update() {
    const Ptr<IPlayerClientContext> context = VantorClient::PlayerContext();
    // With no session there is no journal to ask, and the list simply waits.
    if (_confirmationsAwaitingServer.empty() || !context || !_storeController) return;

    const IClientPlayerModelJournal& journal = context->Journal();
    std::vector<AwaitedConfirmation> due;
    std::erase_if(_confirmationsAwaitingServer, [&](AwaitedConfirmation& awaited) {
        // An entry without a position cannot be matched to the journal. It stays until
        // `OnGameSessionStarted` judges it by the player's state.
        if (!awaited.KeptFrom || !journal.IsConfirmedUpTo(*awaited.KeptFrom)) return false;
        due.push_back(std::move(awaited));
        return true;
    });
    // The due entries have left the member list before the store is called, so whatever a
    // confirmation sets off cannot disturb the walk or confirm the same entry twice.
    for (const AwaitedConfirmation& awaited : due) {
        CLog::Log("[{0}] The server has kept the end of [product={1}]; confirming it to the store", LogTag,
                  awaited.Finished.ProductId.ToString());
        if (const Product* product = _storeController->FindProduct(awaited.StoreProductId)) {
            _storeController->ConfirmPendingPurchase(*product);
        }
    }
}

// Confirming closes the transaction in the store, which then no longer offers it. If that came
// before the server had kept the end, a lost session could lose a paid purchase. The product must
// come from the current controller, which is used unchecked.
void IAPManager::ConfirmOnceKept(const FinishedPurchaseInfo& finishedPurchase, const Product& product) {
    const std::string transactionId = finishedPurchase.InAppPurchaseEvent.TransactionId.OrEmpty();
    std::optional<JournalPosition> keptFrom;
    // Takes the entry out of the map in the same step, so each reported position is used once. An
    // unknown transaction leaves `keptFrom` empty.
    if (auto reported = _endsReportedAt.extract(transactionId)) keptFrom = reported.mapped();

    const Ptr<IPlayerClientContext> context = VantorClient::PlayerContext();
    if (keptFrom && context && context->Journal().IsConfirmedUpTo(*keptFrom)) {
        _storeController->ConfirmPendingPurchase(product);
        return;
    }
    CLog::Log("[{0}] Confirming [product={1}] to the store once the server has kept it", LogTag,
              finishedPurchase.ProductId.ToString());
    // The store's product id is kept, not the pointer, and `Update` looks the product up again
    // when the time comes.
    _confirmationsAwaitingServer.push_back({finishedPurchase, product.Id, keptFrom});
}

void IAPManager::CompletePendingPurchase(const InAppPurchaseEvent& purchaseToComplete) {
    FinishPendingPurchase(purchaseToComplete, FinishedPurchaseResult::Valid);
}

void IAPManager::ClearDuplicatePendingPurchase(const InAppPurchaseEvent& purchaseToClear) {
    FinishPendingPurchase(purchaseToClear, FinishedPurchaseResult::Duplicate);
}

// Both kinds of end meet here. The method notes the journal position, gathers what the later steps
// need, and finishes now or queues the end for `OnInitialized`.
void IAPManager::FinishPendingPurchase(const InAppPurchaseEvent& purchase, FinishedPurchaseResult result) {
    // A claimed purchase may be of a product that has since left the config; it is finished all the same.
    const Ptr<PlayerModel> player = SessionPlayer();
    const InAppProductInfo* product = player ? player->Config().InAppProducts.TryGetValue(purchase.ProductId) : nullptr;
    if (!product) {
        CLog::Warning("[IAP] The config has no product [product=" + purchase.ProductId.ToString() +
                      "] for a finished purchase");
    }
    // Holds its own copy of the event and the resolved name, so a queued end does not depend on
    // the config or the caller's event later.
    const FinishedPurchaseInfo finished{.ProductId = purchase.ProductId,
                                        .ProductName = NameOfProduct(purchase, product),
                                        .Result = result,
                                        .InAppPurchaseEvent = purchase};
    // The action that ended the purchase has run: the staged position lies at or after it.
    const Ptr<IPlayerClientContext> context = VantorClient::PlayerContext();
    // Must be recorded before the finish below, as `ConfirmOnceKept` reads it. Without a session
    // context the position is empty and the confirmation has to wait for a session start.
    _endsReportedAt.insert_or_assign(purchase.TransactionId.OrEmpty(),
                                     context ? std::optional(context->Journal().StagedPosition()) : std::nullopt);
    if (ReadyForPurchases()) return FinishPendingPurchaseNow(finished);

    CLog::Log("[{0}] Enqueuing finish of [product={1}][name={2}][result={3}]", LogTag, finished.ProductId.ToString(),
              finished.ProductName, std::string(NameOf(result)));
    _pendingFinishedPurchases.push_back(finished);
}

void IAPManager::FinishPendingPurchaseNow(const FinishedPurchaseInfo& finishedPurchase) {
    switch (finishedPurchase.Result) {
        case FinishedPurchaseResult::Valid: return CompleteValidPurchaseNow(finishedPurchase);
        case FinishedPurchaseResult::Duplicate: return ClearDuplicatePurchaseNow(finishedPurchase);
    }
    // Reached only by a value outside the enum, since both named results return above.
    throw ArgumentException(Format("Invalid result {0} for purchase", static_cast<int>(finishedPurchase.Result)));
}

// Arranges the store confirmation, tells the listeners, then sends the analytics. The placement is
// read at the top and erased at the end, so `PlacementOf` can still answer a listener during
// `PurchaseCompleted`.
void IAPManager::CompleteValidPurchaseNow(const FinishedPurchaseInfo& finishedPurchase) {
    const Product* product = StoreProductOf(finishedPurchase.ProductId);
    const OfferPlacementId placement = RecordedPlacementOrUnknown(finishedPurchase.ProductId);
    CLog::Log("[IAP] Completing purchase of [product=" + finishedPurchase.ProductId.ToString() +
              "][name=" + finishedPurchase.ProductName + "]");
    if (product) {
        ConfirmOnceKept(finishedPurchase, *product);
    } else {
        // `ConfirmOnceKept` would have taken the entry out; without a store product it must be
        // dropped here or it would stay in the map.
        _endsReportedAt.erase(finishedPurchase.InAppPurchaseEvent.TransactionId.OrEmpty());
    }

    RaisePurchaseCompleted(PurchaseResult(PurchaseResultStatus::Success, finishedPurchase.InAppPurchaseEvent.ProductId,
                                          FailureReason::None));
    // Price and currency come from the store product, so without it there are no events. The
    // listeners have been told of the success either way.
    if (product) {
        const Ptr<PlayerModel> player = SessionPlayer();
        const int32_t purchaseIndex = player ? IapExtensions::PurchaseIndex(*player) : 0;
        IapAnalyticsExtensions::PurchaseSucceeded(Analytics(), placement, finishedPurchase.ProductName, *product,
                                                  purchaseIndex);
        IapAnalyticsExtensions::Revenue(Analytics(), finishedPurchase.ProductName, *product);
    }
    _placementMatching.erase(finishedPurchase.ProductId);
}

// The store's transaction has to be closed for a duplicate too, or it would be offered again.
// Analytics records it as a failure and no revenue is sent.
void IAPManager::ClearDuplicatePurchaseNow(const FinishedPurchaseInfo& finishedPurchase) {
    const OfferPlacementId placement = RecordedPlacementOrUnknown(finishedPurchase.ProductId);
    CLog::Log("[{0}] Clearing duplicate purchase of [product={1}]", LogTag, finishedPurchase.ProductId.ToString());

    if (const Product* product = StoreProductOf(finishedPurchase.ProductId)) {
        ConfirmOnceKept(finishedPurchase, *product);
        const Ptr<PlayerModel> player = SessionPlayer();
        IapAnalyticsExtensions::PurchaseFailed(Analytics(), placement, finishedPurchase.ProductName, *product,
                                               player ? IapExtensions::PurchaseIndex(*player) : 0,
                                               "duplicate_purchase");
    }
    // Does nothing after `ConfirmOnceKept`, which has already taken the entry; it matters when the
    // store product was not found.
    _endsReportedAt.erase(finishedPurchase.InAppPurchaseEvent.TransactionId.OrEmpty());
    // A duplicate raises no `PurchaseCompleted`.
    _placementMatching.erase(finishedPurchase.ProductId);
    RaisePurchaseEndedWithoutResult(finishedPurchase.ProductId, UnfinishedPurchaseReason::Duplicate);
}

void IAPManager::HandlePurchaseValidationFailure(const InAppPurchaseEvent& invalidPurchase) {
    // The rejected transaction stays open in the store, which offers it again when it next starts.
    RaisePurchaseCompleted(PurchaseResult(PurchaseResultStatus::FailedInVantor, invalidPurchase.ProductId,
                                          FailureReason::FailedVantorValidation));
    // Dropped so that a later purchase of the product does not inherit this placement.
    _placementMatching.erase(invalidPurchase.ProductId);
}

// Tells the listeners first, in every case, then records and reports as far as the product, the
// player and the config row are known. A null product ends after the listeners, since analytics
// needs its price and id.
void IAPManager::OnPurchaseFailed(const Product* product, Purchasing::PurchaseFailureReason failureReason) {
    CLog::Error("[{0}] Failed to purchase [product={1}]: {2}", LogTag, product ? product->StoreSpecificId : "",
                std::string(Purchasing::NameOf(failureReason)));
    const Ptr<PlayerModel> player = SessionPlayer();
    const InAppProductInfo* row =
        player && product ? IapExtensions::LookupProductInfo(player->Config(), *product) : nullptr;
    RaisePurchaseCompleted(PurchaseResult(PurchaseResultStatus::FailedInPurchasing,
                                          row ? row->ConfigKey() : InAppProductId(),
                                          FailureReason::PurchaseFailedInEngine));
    if (!product) return;

    // Without a row the shared key for unknown products is used; normally nothing is recorded
    // under it, and the placement becomes "Unknown".
    const InAppProductId key = row ? row->ConfigKey() : UnknownProduct();
    const int32_t purchaseIndex = player ? IapExtensions::PurchaseIndex(*player) : 0;
    // The error text is the same for all reasons, a cancelled purchase included. The precise
    // reason goes to the log and to the action below.
    IapAnalyticsExtensions::PurchaseFailed(Analytics(), RecordedPlacementOrUnknown(key), *product, purchaseIndex,
                                           "purchase_failed");
    _placementMatching.erase(key);

    // The action needs a session to run in and the game's product id, so a failure without either
    // is not passed on.
    if (player && row) {
        StaticActionExecutor::Instance().ExecuteAction(MakeShared<PlayerInAppPurchaseClientRefused>(
            row->ProductId, IapExtensions::ToClientRefuseReason(failureReason)));
    }
}

OfferPlacementId IAPManager::RecordedPlacementOrUnknown(InAppProductId product) const {
    const OfferPlacementId recorded = PlacementOf(product);
    // An empty id counts as false, so analytics gets the text "Unknown" in its place.
    return recorded ? recorded : UnknownPlacement();
}

// Null both before the store is initialized and for a product that it does not know; each miss is
// logged here, so callers need not do it.
const Product* IAPManager::StoreProductOf(InAppProductId product) const {
    const Product* found = _storeController ? _storeController->FindProduct(product.ToString()) : nullptr;
    if (!found) CLog::Warning("[IAP] The store knows no product [product=" + product.ToString() + "]");
    return found;
}

void IAPManager::RaisePurchaseCompleted(const PurchaseResult& result) {
    // A view's failure must not keep the store from hearing of the purchase, nor the other views.
    Engine::Guarded([&] { PurchaseCompleted.Invoke(result); });
}

// Guarded for the same reason as above: `ProcessPurchase` must still return its answer to the
// store when a listener throws.
void IAPManager::RaisePurchaseEndedWithoutResult(const InAppProductId& product, UnfinishedPurchaseReason reason) {
    Engine::Guarded([&] { PurchaseEndedWithoutResult.Invoke(product, reason); });
}

} // namespace Client
