/*
 * Runs the desktop store through its listener: a store is initialized with a small catalog,
 * purchases start through the controller it hands over, and a frame step delivers the results. A
 * sale answered with Pending stays open until it is confirmed, and one answered with Complete
 * closes at once. Open sales are kept in a file that the fixture's stores share, so a new store
 * offers again what the last one left open. The controller can be used only after the frame that
 * reports initialization.
 */
#include "engine/platform/desktop_store.h"

#include <QFile>
#include <memory>

#include "engine/graphics/writing_language.h"
#include "engine/platform/data_folder.h"
#include "tests/support/engine/engine_test.h"

namespace Engine::Purchasing {
namespace {

using namespace testing;

/// Writes down what the store tells it, and answers purchases as told.
struct Listener : IStoreListener {
    // Null until OnInitialized, and it belongs to the store that set it, so it must not be used
    // once that store is gone.
    IStoreController* Controller = nullptr;
    std::vector<std::string> Heard;
    std::vector<Product> Processed;
    // Pending by default, which leaves every processed sale open until the test confirms it.
    PurchaseProcessingResult Answer = PurchaseProcessingResult::Pending;

    void OnInitialized(IStoreController& controller) override {
        Controller = &controller;
        Heard.emplace_back("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        Heard.push_back("initialization failed: " + std::string(NameOf(reason)));
    }
    PurchaseProcessingResult ProcessPurchase(const Product& product) override {
        Processed.push_back(product);
        Heard.push_back("processed " + product.Id);
        return Answer;
    }
    void OnPurchaseFailed(const Product* product, PurchaseFailureReason reason) override {
        // The product may be null, which is written as "?".
        Heard.push_back("failed " + (product ? product->Id : "?") + ": " + std::string(NameOf(reason)));
    }
};

std::vector<ProductDefinition> Catalog() {
    // gems has an id of its own in each store, and this one, named "fake", picks "dev.gems". coins
    // lists none and is sold under its own id.
    return {{.Id = "gems", .StoreIds = {{"fake", "dev.gems"}, {"GooglePlay", "play.gems"}}, .ReferencePrice = 1.99},
            {.Id = "coins", .ReferencePrice = 14}};
}

class DesktopStoreTest : public EngineTest {
protected:
    std::string File() const { return DataFolder() + "/Store.json"; }

    /// A new store on the same file, as after the game was killed and started again.
    DesktopStore& OpenStore() {
        // The new store is built before the assignment destroys the old one, so for a moment both
        // exist on the same file.
        _store = std::make_unique<DesktopStore>(DesktopStoreSettings{.TransactionsFile = File()});
        // Drops the old store's controller and everything heard, and sets Answer back to Pending.
        // A test that wants another answer must set it after this.
        listener = Listener{};
        _store->Initialize(listener, Catalog());
        return *_store;
    }

    DesktopStore& Ready() {
        DesktopStore& store = OpenStore();
        // Lets the initialization arrive, which sets the controller. Its line is then cleared, so
        // tests see only what they cause themselves.
        Step();
        listener.Heard.clear();
        return store;
    }

    // Dereferences the controller and the product unchecked, so it needs an initialized store.
    const Product& Gems() const { return *listener.Controller->FindProduct("gems"); }

    // Declared before _store and therefore destroyed after it, so the store never outlives the
    // listener it was given.
    Listener listener;

private:
    std::unique_ptr<DesktopStore> _store;
};

TEST_F(DesktopStoreTest, ListsTheCatalogWithPricesOnALaterFrame) {
    DesktopStore& store = OpenStore();
    EXPECT_EQ(store.Name(), "fake");
    EXPECT_THAT(listener.Heard, IsEmpty());

    Step();
    ASSERT_THAT(listener.Heard, ElementsAre("initialized"));
    EXPECT_THAT(listener.Controller->Products(), SizeIs(2));
    const Product& gems = Gems();
    EXPECT_EQ(gems.StoreSpecificId, "dev.gems");
    EXPECT_EQ(gems.LocalizedPriceString, "$1.99");
    EXPECT_EQ(gems.LocalizedPrice, 1.99);
    EXPECT_EQ(gems.IsoCurrencyCode, "USD");
    EXPECT_TRUE(gems.AvailableToPurchase);
    EXPECT_EQ(listener.Controller->FindProduct("coins")->StoreSpecificId, "coins");
    EXPECT_EQ(listener.Controller->FindProduct("coins")->LocalizedPriceString, "$14.00");
    EXPECT_EQ(listener.Controller->FindProduct("unknown"), nullptr);
}

TEST_F(DesktopStoreTest, WritesItsPricesInTheLanguageOfTheGameAndReportsTheSameAmountInEveryOne) {
    Ready();
    const struct {
        QLocale::Language Language;
        const char* Amount;
    } languages[] = {{QLocale::German, "1,99"},
                     {QLocale::Russian, "1,99"},
                     {QLocale::French, "1,99"},
                     {QLocale::Japanese, "1.99"},
                     {QLocale::English, "1.99"}};
    // The price text follows the language at the moment it is read, without a new store or a
    // frame. Amount and dollar sign are looked for separately, as their order and spacing differ
    // between languages.
    for (const auto& [language, amount] : languages) {
        SetWritingLanguage(language);
        const std::string price = Gems().LocalizedPriceString;
        SCOPED_TRACE(QLocale::languageToString(language).toStdString() + ": " + price);
        EXPECT_NE(price.find(amount), std::string::npos);
        EXPECT_NE(price.find('$'), std::string::npos);
        EXPECT_EQ(Gems().LocalizedPrice, 1.99);
        EXPECT_EQ(Gems().IsoCurrencyCode, "USD");
    }
    // Relies on English being the last row above: only there is the whole text known.
    EXPECT_EQ(Gems().LocalizedPriceString, "$1.99");
}

TEST_F(DesktopStoreTest, FailsToStartWhenTold) {
    auto store = std::make_unique<DesktopStore>(DesktopStoreSettings{.FailInitialization = true});
    store->Initialize(listener, Catalog());
    Step();
    EXPECT_THAT(listener.Heard, ElementsAre("initialization failed: PurchasingUnavailable"));
    EXPECT_EQ(listener.Controller, nullptr);
}

TEST_F(DesktopStoreTest, KeepsASaleOpenUntilItIsConfirmed) {
    DesktopStore& store = Ready();
    listener.Controller->InitiatePurchase(Gems());
    EXPECT_THAT(listener.Heard, IsEmpty());

    Step();
    ASSERT_THAT(listener.Heard, ElementsAre("processed gems"));
    // A copy, because later sales add to Processed and could move its elements.
    const Product sold = listener.Processed.at(0);
    ASSERT_TRUE(sold.TransactionId);
    EXPECT_THAT(sold.TransactionId->size(), AllOf(Ge(8u), Le(512u)));
    EXPECT_THAT(*sold.Receipt, HasSubstr(R"("Store":"fake")"));
    EXPECT_THAT(*sold.Receipt, HasSubstr(*sold.TransactionId));
    EXPECT_THAT(store.OpenTransactionIds(), ElementsAre(*sold.TransactionId));

    // A second sale of the same product waits for the first one's confirmation.
    listener.Controller->InitiatePurchase(Gems());
    Step();
    EXPECT_THAT(listener.Heard, ElementsAre("processed gems", "failed gems: ExistingPurchasePending"));

    // Closes the sale within the call, without a frame. Until then another purchase of the same
    // product fails with ExistingPurchasePending.
    listener.Controller->ConfirmPendingPurchase(Gems());
    EXPECT_THAT(store.OpenTransactionIds(), IsEmpty());
    EXPECT_EQ(store.NumConfirmed(), 1u);

    listener.Controller->InitiatePurchase(Gems());
    Step();
    ASSERT_EQ(listener.Processed.size(), 2u);
    EXPECT_NE(listener.Processed.at(1).TransactionId, sold.TransactionId);
}

TEST_F(DesktopStoreTest, ASaleThatTheGameCompletesAtOnceIsClosed) {
    DesktopStore& store = Ready();
    // Set after Ready(), which resets the listener.
    listener.Answer = PurchaseProcessingResult::Complete;
    listener.Controller->InitiatePurchase(Gems());
    Step();
    EXPECT_THAT(listener.Heard, ElementsAre("processed gems"));
    EXPECT_THAT(store.OpenTransactionIds(), IsEmpty());
}

TEST_F(DesktopStoreTest, CancelsFailsAndRefusesWhenTold) {
    DesktopStore& store = Ready();
    // Told outcomes are used in order, one per purchase: the first is cancelled, the second
    // declined. Neither leaves a sale open, so the second is not refused as a repeat.
    store.TellNextPurchase(PurchaseOutcome::Cancel);
    store.TellNextPurchase(PurchaseOutcome::Fail);
    listener.Controller->InitiatePurchase(Gems());
    listener.Controller->InitiatePurchase(Gems());
    store.SetAvailable("coins", false);
    listener.Controller->InitiatePurchase(*listener.Controller->FindProduct("coins"));
    Step();
    EXPECT_THAT(listener.Heard, ElementsAre("failed gems: UserCancelled", "failed gems: PaymentDeclined",
                                            "failed coins: ProductUnavailable"));
    EXPECT_THAT(store.OpenTransactionIds(), IsEmpty());

    // Applies once the told outcomes are used up, as they are here.
    store.SetDefaultOutcome(PurchaseOutcome::Fail);
    listener.Controller->InitiatePurchase(Gems());
    Step();
    EXPECT_EQ(listener.Heard.back(), "failed gems: PaymentDeclined");
}

TEST_F(DesktopStoreTest, ADeferredPurchaseIsOfferedAsCompletedOnceApproved) {
    DesktopStore& store = Ready();
    store.TellNextPurchase(PurchaseOutcome::Defer);
    listener.Controller->InitiatePurchase(Gems());
    Step();
    ASSERT_THAT(listener.Processed, SizeIs(1));
    EXPECT_THAT(*listener.Processed.at(0).Receipt, HasSubstr(R"("IsDeferredPurchase":true)"));

    // The same sale is processed a second time, a frame later and with the same transaction id.
    // Only the flag in the receipt tells the two apart, so a game must not take the second for a
    // new purchase.
    store.ApproveDeferredPurchases();
    EXPECT_THAT(listener.Processed, SizeIs(1));
    Step();
    ASSERT_THAT(listener.Processed, SizeIs(2));
    EXPECT_THAT(*listener.Processed.at(1).Receipt, HasSubstr(R"("IsDeferredPurchase":false)"));
    EXPECT_EQ(listener.Processed.at(1).TransactionId, listener.Processed.at(0).TransactionId);
}

TEST_F(DesktopStoreTest, OffersWhatWasLeftOpenAgainAfterARestart) {
    Ready();
    listener.Controller->InitiatePurchase(Gems());
    Step();
    // Copied out before OpenStore() resets the listener and with it Processed.
    const std::string transactionId = *listener.Processed.at(0).TransactionId;

    DesktopStore& restarted = OpenStore();
    // The open sale is known before any frame has passed, but the listener is offered it only
    // after the initialization.
    EXPECT_THAT(restarted.OpenTransactionIds(), ElementsAre(transactionId));
    Step();
    ASSERT_THAT(listener.Heard, ElementsAre("initialized", "processed gems"));
    EXPECT_EQ(listener.Processed.at(0).TransactionId, transactionId);

    // The confirmation reaches the file too, so the third store has nothing left to offer.
    listener.Controller->ConfirmPendingPurchase(Gems());
    OpenStore();
    Step();
    EXPECT_THAT(listener.Heard, ElementsAre("initialized"));
}

TEST_F(DesktopStoreTest, DropsADamagedFileOfTransactions) {
    // Written before the first store of this test is opened, so that store finds the broken file.
    // It starts with no open sales and logs a warning instead of failing.
    QFile file(QString::fromStdString(File()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{not json");
    file.close();

    EXPECT_THAT(OpenStore().OpenTransactionIds(), IsEmpty());
    EXPECT_THAT(LogWarnings(), Contains(HasSubstr("damaged")));
}

TEST_F(DesktopStoreTest, AReleasedListenerHearsNothingMore) {
    DesktopStore& store = Ready();
    listener.Controller->InitiatePurchase(Gems());
    // The purchase is still waiting for its frame, and its result is not delivered once the
    // listener has been released.
    store.Release(listener);
    Step(2);
    EXPECT_THAT(listener.Heard, IsEmpty());
}

} // namespace
} // namespace Engine::Purchasing
