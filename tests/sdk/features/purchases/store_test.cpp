/*
 * Checks how a store's receipt envelope is turned into transaction data, and how a simulated store
 * sells, restores and fails. The fixture is the store's listener: callbacks are noted in `calls`,
 * and each sale is passed through the same extraction, so the simulated receipts are tested
 * against the code that reads them. Time moves only when a test advances the scheduler, unless the
 * store is set to answer synchronously.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/core/bytes.h"
#include "sdk/core/hashing/digests.h"
#include "sdk/core/json/json_serialization.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/features/purchases/store/fake_store.h"
#include "sdk/features/purchases/store/iap_receipt_extraction.h"
#include "sdk/features/purchases/store/receipt_formats.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/manual_scheduler.h"

namespace Vantor {
namespace {

using namespace IAPReceiptExtraction;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

// Wraps the payload in the JSON envelope that the extraction expects. A Google payload is JSON
// whose `json` field is again JSON in a string, hence the escaped quotes in the tests.
ReceiptInfo Extract(const std::string& store, const std::string& payload) {
    const EngineReceipt receipt{.Store = store, .TransactionID = "txn", .Payload = payload};
    return GetReceiptInfo({.StoreSpecificId = "dev.gems", .Receipt = JsonSerialization::SerializeToString(receipt)});
}

// Copies the text out, because the decoded bytes are a temporary that ends with this statement.
// The receipt must be present.
std::string Decoded(const ReceiptInfo& info) {
    return std::string(AsText(FromBase64String(*info.Receipt)));
}

TEST(ReceiptExtraction, ReadsEachStoresPayload) {
    const ReceiptInfo apple = Extract("AppleAppStore", "QUJD");
    EXPECT_EQ(apple.Receipt, "QUJD");
    EXPECT_EQ(apple.TransactionId, "txn");
    EXPECT_FALSE(apple.Signature);

    const ReceiptInfo deferred =
        Extract("GooglePlay", R"({"json":"{\"orderId\":\"GPA.1\",\"purchaseState\":4,\"x\":[]}","signature":"c2ln"})");
    EXPECT_EQ(deferred.Store, Store::GooglePlay);
    EXPECT_EQ(deferred.OrderId, "GPA.1");
    EXPECT_TRUE(deferred.IsDeferredPurchase);

    // Damage in the inner JSON is tolerated: the signature beside it is still read, but the order
    // id is dropped even though it stands before the broken spot. Damage to the payload itself
    // throws.
    const ReceiptInfo garbled = Extract("GooglePlay", R"({"json":"{\"orderId\":\"GPA.1\",?","signature":"c2ln"})");
    EXPECT_EQ(garbled.Signature, "c2ln");
    EXPECT_FALSE(garbled.OrderId);
    EXPECT_FALSE(garbled.IsDeferredPurchase);

    // The payload is not used for this store. The receipt is composed from the product's store id
    // and the envelope's transaction id, then signed with the SHA-1 of its text.
    const ReceiptInfo development = Extract("fake", "ignored");
    EXPECT_THAT(Decoded(development), testing::StartsWith(R"({"productId":"dev.gems","transactionId":"txn",)"));
    EXPECT_EQ(development.Signature, ComputeSHA1(Decoded(development)));
}

TEST(ReceiptExtraction, RefusesWhatItCannotRead) {
    EXPECT_THAT([] { GetReceiptInfo({}); },
                ThrowsMessage<IAPReceiptException>(StrEq("Null receipt string in purchase")));
    EXPECT_THAT([] { Extract("Fake", ""); }, ThrowsMessage<IAPReceiptException>(StrEq("Unhandled store: Fake")));
    // A cut-off envelope surfaces as the JSON parser's own exception, so a caller that catches
    // only `IAPReceiptException` would miss it.
    EXPECT_THROW(GetReceiptInfo({.Receipt = "{\"Store\":"}), JsonException);
    EXPECT_THROW(Extract("GooglePlay", "nonsense"), JsonException);
}

class FakeStoreTest : public testing::Test, public IStoreListener {
protected:
    void OnInitialized() override { calls.push_back("ready"); }
    void OnInitializeFailed(InitializationFailureReason reason) override { calls.push_back(ToString(reason)); }
    void OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason reason) override {
        calls.push_back(ToString(reason));
    }
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
        calls.push_back("sold " + product.Id);
        receipt = GetReceiptInfo(product);
        return answer;
    }

    void Open(IAPFakeStoreConfig config) {
        // Replaces an earlier store, so a test can open several in turn, each starting without the
        // sales of the last.
        store.emplace(scheduler, log.Channel(), std::move(config));
        store->Initialize(*this, {{"Gems", StoreProductType::Consumable, {{"fake", "dev.gems"}}, 1.5},
                                  {"Club", StoreProductType::Subscription, {{"fake", "dev.club"}}, 4.99}});
    }

    // Callbacks arrive within the calls themselves here, so `ready` is already noted when the list
    // is cleared, and tests see only what follows.
    void OpenAtOnce(IAPFakeStoreConfig config = {}) {
        config.InitIsSynchronous = config.PurchaseIsSynchronous = true;
        Open(std::move(config));
        calls.clear();
    }

    ManualScheduler scheduler;
    CapturedLog log;
    // Declared after the scheduler and the log that it is given, so it is destroyed before them.
    std::optional<FakeStore> store;
    std::vector<std::string> calls;
    ReceiptInfo receipt;
    // A pending answer leaves the purchase open until it is confirmed; a complete one settles it
    // at once.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
};

TEST_F(FakeStoreTest, AnswersAfterItsDelaysUnlessItHasEnded) {
    Open(IAPFakeStoreConfig::Load(nullptr, log.Channel()));
    // Without a configuration the store takes five seconds to start: nothing is there after 4999
    // ms, and the products appear with the last one.
    scheduler.Advance(VantDuration::FromMilliseconds(4999));
    EXPECT_EQ(store->FindProduct("Gems"), nullptr);
    scheduler.Advance(VantDuration::FromMilliseconds(1));
    EXPECT_EQ(store->FindProduct("Gems")->LocalizedPriceString, "$1.50");

    store->InitiatePurchase("Gems");
    EXPECT_THAT(calls, ElementsAre("ready"));
    scheduler.Advance(VantDuration::FromSeconds(1));
    EXPECT_THAT(*receipt.TransactionId, testing::MatchesRegex("fakeTxn_[a-y]{200,299}"));
    EXPECT_THAT(Decoded(receipt), HasSubstr(*receipt.TransactionId));
    EXPECT_EQ(receipt.Signature, ComputeSHA1(Decoded(receipt)));

    store->InitiatePurchase("Club");
    // The store ends while the Club purchase is still waiting for its second, and the later tick
    // must not reach the listener.
    store.reset();
    scheduler.Advance(VantDuration::FromSeconds(1));
    EXPECT_THAT(calls, ElementsAre("ready", "sold Gems"));
}

TEST_F(FakeStoreTest, OnlyAConfirmedConsumableIsSoldAgain) {
    OpenAtOnce();
    for (const char* product : {"Gems", "Club"}) {
        store->InitiatePurchase(product);
        store->InitiatePurchase(product);
        store->ConfirmPendingPurchase(product);
        // By now the product is confirmed. Gems can be bought again, but a subscription is still
        // owned and counts as a duplicate.
        store->InitiatePurchase(product);
    }
    EXPECT_THAT(calls, ElementsAre("sold Gems", "ExistingPurchasePending", "sold Gems", "sold Club",
                                   "ExistingPurchasePending", "DuplicateTransaction"));

    // Club's last purchase was refused, so there is nothing left to confirm, and the store warns
    // instead of failing.
    store->ConfirmPendingPurchase("Club");
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("Club, but it is not pending")));
}

TEST_F(FakeStoreTest, ARestoredSubscriptionKeepsItsOriginalTransaction) {
    OpenAtOnce();
    answer = PurchaseProcessingResult::Complete;
    store->InitiatePurchase("Club");
    const std::string original = *receipt.TransactionId;

    // The restored sale gets a transaction id of its own and names the first one as its original.
    // The callback is answered before the sale is delivered.
    store->RestoreTransactions([&](bool) { calls.push_back("answered"); });
    EXPECT_NE(receipt.TransactionId, original);
    EXPECT_THAT(Decoded(receipt), HasSubstr("\"originalTransactionId\":\"" + original));

    // Adds no sale, because the completed ones are not pending. Once subscriptions are forgotten,
    // the next purchase starts without an original transaction.
    store->ReRequestProcessingOfPendingPurchases();
    store->ForgetSubscriptions();
    store->InitiatePurchase("Club");
    EXPECT_THAT(Decoded(receipt), testing::Not(HasSubstr(original)));
    EXPECT_THAT(calls, ElementsAre("sold Club", "answered", "sold Club", "sold Club"));
}

TEST_F(FakeStoreTest, MisbehavesAsItIsTold) {
    Open(IAPFakeStoreConfig::Load(R"({"InitIsSynchronous": true, "ForceInitFailure": true})", log.Channel()));
    EXPECT_THAT(calls, ElementsAre("PurchasingUnavailable"));

    OpenAtOnce({.ForcePurchaseFailure = true});
    store->InitiatePurchase("Gems");
    EXPECT_THAT(calls, ElementsAre("Unknown"));

    OpenAtOnce({.DisabledProductIds = {"Club"},
                .UseFixedTransactionId = true,
                .ForceIllFormedReceipt = true,
                .ForceInvalidSignature = true,
                .IgnorePurchaseConfirmation = true});
    store->InitiatePurchase("Club");
    store->InitiatePurchase("Gems");
    // The confirmation is ignored, so the purchase stays pending and is delivered again on
    // request, until pending purchases are forgotten.
    store->ConfirmPendingPurchase("Gems");
    store->ReRequestProcessingOfPendingPurchases();
    store->ForgetPendingPurchases();
    store->ReRequestProcessingOfPendingPurchases();
    EXPECT_THAT(calls, ElementsAre("ProductUnavailable", "sold Gems", "sold Gems"));
    // The id survives an ill-formed receipt because it is read from the envelope around it.
    EXPECT_EQ(receipt.TransactionId, "fakeTxnFixed0");
    EXPECT_EQ(Decoded(receipt), "{InvalidReceiptJson");
    EXPECT_EQ(receipt.Signature, "InvalidSignature");
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

} // namespace
} // namespace Vantor
