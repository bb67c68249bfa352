/*
 * Runs purchases through a started game client, from the store through the server's claim to the
 * wallet, and checks that a paid sale is granted once and that an unpaid or refused one grants
 * nothing. The fixture subscribes to the purchase manager's two events and collects them in
 * vectors; the tests step the game until a condition holds, then read those vectors, the player
 * model and the store. What the store shall do with the next purchase has to be set before that
 * purchase starts. Where a restart separates the listener from the event, the tests judge by what
 * the player and the store have kept. The last few tests check receipts, enum mappings and reward
 * visuals without a game.
 */
#include "client/shop/iap_manager.h"

#include <QDir>
#include <QFile>
#include <iostream>

#include "client/shop/iap_extensions.h"
#include "client/shop/iap_visuals.h"
#include "engine/app/service.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/desktop_store.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/in_app_product_info.h"
#include "sdk/core/bytes.h"
#include "sdk/core/hashing/digests.h"
#include "sdk/core/text/byte_text.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace GameLogic;
using Engine::Purchasing::DesktopStore;
using Engine::Purchasing::PurchaseFailureReason;
using Engine::Purchasing::PurchaseOutcome;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

// The config sells this product for $1.99 and grants 80 diamonds for it; the expected prices and
// balances below rest on both figures.
const InAppProductId Gems = InAppProductId::FromString("gembag_01");
const OfferPlacementId ShopPlacement = OfferPlacementId::FromString("Shop");
/// Validation waits for the client's next flush, which goes out within five seconds.
constexpr double ValidationSeconds = 30;

class IAPManagerTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        ListenToPurchases();
    }

    // Also called after a restart, to listen to the new session. It replaces both subscriptions
    // but clears neither vector, so events from before the call still count.
    void ListenToPurchases() {
        _results = IAPManager::PurchaseManager().PurchaseCompleted.Subscribe(
            [this](const PurchaseResult& result) { results.push_back(result); });
        _unfinished = IAPManager::PurchaseManager().PurchaseEndedWithoutResult.Subscribe(
            [this](const InAppProductId& product, UnfinishedPurchaseReason reason) {
                unfinished.emplace_back(product, reason);
            });
        // A purchase started before the store is ready is refused with StoreInitNotCompleted. A
        // failure here during SetUp is fatal, and googletest then skips the test's body.
        ASSERT_TRUE(StepUntil([] { return IAPManager::PurchaseManager().ReadyForPurchases(); }));
    }

    // Looked up on each call, so that no test holds on to an instance from before a restart.
    static IAPManager& Manager() { return *IAPManager::Instance(); }
    static DesktopStore& Store() { return Engine::Service<DesktopStore>(); }
    const InAppProductInfo& Product(InAppProductId id) const { return Player().Config().InAppProducts[id]; }
    int64_t Diamonds() const { return Player().Wallet->GetAmountOfDiamonds(); }

    // Returns as soon as the purchase has started or been refused. Ok is no promise of success: a
    // purchase that the store cancels, declines or defers starts with Ok too, and its end arrives
    // later through the events.
    StartPurchaseResult Buy(InAppProductId id = Gems) {
        return IAPManager::PurchaseManager().BuyProductID(Product(id), ShopPlacement);
    }

    // The count is a total since the test began, as the vector is never cleared: after two
    // results, waiting for one more means passing 3. More results than asked for also satisfy it,
    // so tests that must rule out a surplus check the exact size as well.
    [[nodiscard]] bool AwaitResult(std::size_t count = 1) {
        return StepUntil([&] { return results.size() >= count; }, ValidationSeconds);
    }

    std::vector<PurchaseResult> results;
    std::vector<std::pair<InAppProductId, UnfinishedPurchaseReason>> unfinished;

private:
    // The callbacks write into the vectors of this object. Being declared after them, the
    // subscriptions are destroyed before them.
    Vantor::Subscription _results;
    Vantor::Subscription _unfinished;
};

TEST_F(IAPManagerTest, APurchaseRunsFromTheStoreThroughTheServerToTheWallet) {
    EXPECT_EQ(IAPManager::PurchaseManager().GetPrice(Product(Gems)), "$1.99");
    const int64_t diamonds = Diamonds();

    ASSERT_EQ(Buy(), StartPurchaseResult::Ok);
    // The placement is remembered from the start of the purchase and is gone once the result has
    // been reported.
    EXPECT_EQ(Manager().PlacementOf(Gems), ShopPlacement);
    ASSERT_TRUE(AwaitResult());
    ASSERT_THAT(results, SizeIs(1));
    EXPECT_TRUE(results[0].IsSuccess());
    EXPECT_EQ(results[0].ProductId(), Gems);
    EXPECT_EQ(results[0].FailureReason(), FailureReason::None);
    EXPECT_EQ(Diamonds(), diamonds + 80);
    EXPECT_THAT(Player().InAppPurchaseHistory, SizeIs(1));
    EXPECT_EQ(Player().PendingInAppPurchases.Count(), 0);
    EXPECT_FALSE(Manager().PlacementOf(Gems));
    // The store hears of the claim once the server has kept it, a frame or two later.
    ASSERT_TRUE(StepUntil([] { return Store().NumConfirmed() == 1; }, 1));
    EXPECT_THAT(Store().OpenTransactionIds(), IsEmpty());
    EXPECT_EQ(Manager().NumConfirmationsAwaitingServer(), 0u);

    // Another full validation period passes with nothing left to do; a repeated claim would show
    // up as a second result or as 80 diamonds too many.
    Advance(ValidationSeconds);
    EXPECT_THAT(results, SizeIs(1));
    EXPECT_EQ(Diamonds(), diamonds + 80);
}

TEST_F(IAPManagerTest, ACancelledOrDeclinedPurchaseSaysWhyAndGrantsNothing) {
    const int64_t diamonds = Diamonds();
    for (const PurchaseOutcome outcome : {PurchaseOutcome::Cancel, PurchaseOutcome::Fail}) {
        // An outcome holds for one purchase only: it is set again in each round, and the purchase
        // after the loop, for which none is set, succeeds.
        Store().TellNextPurchase(outcome);
        ASSERT_EQ(Buy(), StartPurchaseResult::Ok);
        // Asks for one result more than there are: the first round waits for 1, the second for 2.
        ASSERT_TRUE(AwaitResult(results.size() + 1));
        // The log names the product as the store knows it, dev.gembag_01, and not by its config id
        // gembag_01.
        ASSERT_TRUE(TakeError("[IAP] Failed to purchase [product=dev.gembag_01]"));
    }
    ASSERT_THAT(results, SizeIs(2));
    for (const PurchaseResult& result : results) {
        EXPECT_EQ(result.Status(), PurchaseResultStatus::FailedInPurchasing);
        EXPECT_EQ(result.ProductId(), Gems);
        // Listeners get the same status and reason whether the buyer cancelled or the payment was
        // declined.
        EXPECT_EQ(result.FailureReason(), FailureReason::PurchaseFailedInEngine);
    }
    EXPECT_EQ(IapExtensions::Localized(results[0].FailureReason()),
              "The purchase did not go through. You have not been charged.");
    EXPECT_FALSE(Manager().PlacementOf(Gems));

    // The balance and both histories are read only after a validation period, so that a late claim
    // could not slip past the checks.
    Advance(ValidationSeconds);
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_THAT(Player().InAppPurchaseHistory, IsEmpty());
    EXPECT_THAT(Player().FailedInAppPurchaseHistory, IsEmpty());
    // The store can be asked again at once.
    EXPECT_EQ(Buy(), StartPurchaseResult::Ok);
    ASSERT_TRUE(AwaitResult(3));
    EXPECT_TRUE(results.back().IsSuccess());
}

TEST_F(IAPManagerTest, ADeferredPurchaseIsReportedOnlyOncePaid) {
    const int64_t diamonds = Diamonds();
    Store().TellNextPurchase(PurchaseOutcome::Defer);
    ASSERT_EQ(Buy(), StartPurchaseResult::Ok);
    Advance(ValidationSeconds);
    EXPECT_THAT(results, IsEmpty());
    // A view that waits for it can let the player go on.
    EXPECT_THAT(unfinished, ElementsAre(std::pair(Gems, UnfinishedPurchaseReason::Deferred)));
    // Nothing is paid yet, so the player model has no pending purchase, although the store already
    // keeps an open transaction.
    EXPECT_EQ(Player().PendingInAppPurchases.Count(), 0);
    EXPECT_THAT(Store().OpenTransactionIds(), SizeIs(1));

    Store().ApproveDeferredPurchases();
    ASSERT_TRUE(AwaitResult());
    EXPECT_TRUE(results[0].IsSuccess());
    // The approval continues the transaction that is already open, and the listener does not hear
    // a second time that it is unfinished.
    EXPECT_THAT(unfinished, SizeIs(1));
    EXPECT_EQ(Diamonds(), diamonds + 80);
    EXPECT_TRUE(StepUntil([] { return Store().OpenTransactionIds().empty(); }, 1));
}

TEST_F(IAPManagerTest, APurchaseLeftOpenAtAKillIsDeliveredOnceAfterTheRestart) {
    const int64_t diamonds = Diamonds();
    ASSERT_EQ(Buy(), StartPurchaseResult::Ok);
    // Stops while the purchase is pending in the player model, so that the restart falls before
    // its claim.
    ASSERT_TRUE(StepUntil([this] { return Player().PendingInAppPurchases.Count() == 1; }));
    // A copy, because the id is compared after the restart, when the store's own list has become
    // empty.
    const std::vector<std::string> open = Store().OpenTransactionIds();
    ASSERT_THAT(open, SizeIs(1));

    Restart();
    // The new session may claim the purchase before anybody here can listen, so its traces are looked at instead.
    ASSERT_TRUE(StepUntil([] { return Store().NumConfirmed() == 1; }, ValidationSeconds));
    EXPECT_EQ(Diamonds(), diamonds + 80);
    ASSERT_THAT(Player().InAppPurchaseHistory, SizeIs(1));
    EXPECT_EQ(Player().InAppPurchaseHistory[0]->TransactionId, open[0]);
    EXPECT_EQ(Player().PendingInAppPurchases.Count(), 0);
    EXPECT_THAT(Store().OpenTransactionIds(), IsEmpty());

    // Listens only now, to show that the restarted session reports and grants nothing further once
    // the purchase is claimed.
    ListenToPurchases();
    Advance(ValidationSeconds);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(Diamonds(), diamonds + 80);
    EXPECT_EQ(Store().NumConfirmed(), 1u);
}

/// What a kill leaves of the files that a purchase touches: the stored player, its copies, and the store's open
/// transactions.
using DataImage = std::map<QString, QByteArray>;
// The star takes in the copies kept beside the stored player. Taking and restoring an image use
// the same patterns, so whatever one reads the other can clear away.
const QStringList PurchaseFiles = {"VantorPersistedState.vtb*", "Store.json"};

// Maps file names to whole contents, so two images are equal exactly when they hold the same names
// with the same bytes.
DataImage TakeDataImage() {
    const QDir folder(QString::fromStdString(Engine::DataFolder()));
    DataImage image;
    for (const QString& name : folder.entryList(PurchaseFiles, QDir::Files)) {
        QFile file(folder.filePath(name));
        // An EXPECT, since googletest's fatal assertions need a function that returns void.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        image[name] = file.readAll();
    }
    return image;
}

void RestoreDataImage(const DataImage& image) {
    QDir folder(QString::fromStdString(Engine::DataFolder()));
    // Clears the folder first: a file that appeared after the image was taken would otherwise
    // stay, and the restart would meet a mixture that no kill leaves behind.
    for (const QString& name : folder.entryList(PurchaseFiles, QDir::Files)) folder.remove(name);
    for (const auto& [name, bytes] : image) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        // The file is flushed and closed at the end of each round, when it goes out of scope.
        file.write(bytes);
    }
}

/// The claim is the moment at which the purchase reaches the wallet. A kill in the two seconds after it, at any step,
/// must neither cost the buyer the purchase nor give it twice: the store forgets the sale only once the claim is
/// stored. Steps that leave the same files behind are restarted once.
TEST_F(IAPManagerTest, AKillAtAnyMomentAfterTheClaimGrantsThePurchaseExactlyOnce) {
    constexpr int StepMilliseconds = 50;
    // Comes to 40, and as the loop includes both ends it takes 41 images, at 0, 50 and so on up to
    // 2000 ms.
    constexpr int NumSteps = 2000 / StepMilliseconds;
    const int64_t diamonds = Diamonds();
    ASSERT_EQ(Buy(), StartPurchaseResult::Ok);
    ASSERT_TRUE(StepUntil([this] { return !Player().InAppPurchaseHistory.empty(); }, ValidationSeconds));

    std::vector<std::pair<DataImage, std::vector<int>>> images;
    for (int step = 0; step <= NumSteps; ++step) {
        // Taken before the time advances, so step 0 shows the files at the claim itself.
        DataImage image = TakeDataImage();
        // Only neighbours are compared. If the files were A at 0 and 50 ms and B at 100 ms, the
        // entries would be A with {0, 50} and B with {100}; a state that came back later would get
        // an entry of its own.
        if (images.empty() || images.back().first != image) images.emplace_back(std::move(image), std::vector<int>());
        images.back().second.push_back(step * StepMilliseconds);
        Advance(StepMilliseconds / 1000.0);
    }
    EXPECT_EQ(Store().NumConfirmed(), 1u) << "The store hears of the claim within the two seconds";

    int numLost = 0;
    for (const auto& [image, moments] : images) {
        const std::string when =
            Vantor::Format("killed {0} to {1} ms after the claim", moments.front(), moments.back());
        RestartAfterACrash([&] { RestoreDataImage(image); });
        // A sale that the store still holds is delivered again, and the store hears of its end.
        EXPECT_TRUE(StepUntil(
            [this] { return Store().OpenTransactionIds().empty() && Player().PendingInAppPurchases.Count() == 0; },
            ValidationSeconds))
            << when;
        // Gives a second grant of the same purchase time to show.
        Advance(2);
        const bool grantedOnce = Diamonds() == diamonds + 80 && Player().InAppPurchaseHistory.size() == 1;
        // Counts kill moments and not images: one failing image that stands for 0 and 50 ms adds
        // 2. A purchase granted twice counts like one that was lost. The checks below are not
        // fatal, so the remaining images are still tried and the total covers all of them.
        if (!grantedOnce) numLost += int(moments.size());
        EXPECT_EQ(Diamonds(), diamonds + 80) << when;
        EXPECT_THAT(Player().InAppPurchaseHistory, SizeIs(1)) << when;
        EXPECT_EQ(Player().PendingInAppPurchases.Count(), 0) << when;
        EXPECT_THAT(Store().OpenTransactionIds(), IsEmpty()) << when;
    }
    RecordProperty("NumStepsLosingThePurchase", numLost);
    std::cout << numLost << " of " << NumSteps + 1 << " kill steps lost the purchase, in " << images.size()
              << " distinct images\n";
}

TEST_F(IAPManagerTest, ASaleThatTheStoreCompletesBetweenSessionsIsReportedInTheNext) {
    const int64_t diamonds = Diamonds();
    Store().TellNextPurchase(PurchaseOutcome::Defer);
    ASSERT_EQ(Buy(), StartPurchaseResult::Ok);
    // Lets the store take up the deferred purchase before the connection drops.
    Step(2);
    MainStateManager::Instance()->DebugTriggerDisconnection();
    // Without a player model there is no session, so a sale approved from here on has no player to
    // go to. The manager counts it until the next session claims it.
    ASSERT_TRUE(StepUntil([] { return VantorClient::PlayerModel() == nullptr; }));

    Store().ApproveDeferredPurchases();
    Step(2);
    EXPECT_EQ(Manager().NumOutOfSessionPurchases(), 1u);

    Advance(1);
    Click("ActionButton");
    ASSERT_TRUE(ReachMainScene());
    ASSERT_TRUE(StepUntil([] { return Store().NumConfirmed() == 1; }, ValidationSeconds));
    EXPECT_EQ(Manager().NumOutOfSessionPurchases(), 0u);
    EXPECT_EQ(Diamonds(), diamonds + 80);
    EXPECT_THAT(Player().InAppPurchaseHistory, SizeIs(1));
    // The subscriptions made in SetUp still work, since this test reconnects instead of
    // restarting. The sale reaches them exactly once.
    EXPECT_THAT(results, ElementsAre(testing::Property(&PurchaseResult::IsSuccess, true)));
}

TEST_F(IAPManagerTest, RefusesToStartWhatTheStoreCannotSell) {
    // This helper looks the id up itself and can therefore report one that the config lacks, while
    // the fixture's Buy indexes the config with it directly.
    EXPECT_EQ(IapExtensions::BuyProductID(IAPManager::PurchaseManager(), Player().Config(),
                                          InAppProductId::FromString("nothing"), ShopPlacement),
              StartPurchaseResult::MissingItemDefinition);
    Store().SetAvailable("gembag_02", false);
    EXPECT_EQ(Buy(InAppProductId::FromString("gembag_02")), StartPurchaseResult::ProductNotForSale);
    // A refused start leaves no placement behind.
    EXPECT_FALSE(Manager().PlacementOf(InAppProductId::FromString("gembag_02")));
}

TEST_F(IAPManagerTest, AStartedPurchaseOfAProductReplacesTheEarlierOnesPlacement) {
    Store().TellNextPurchase(PurchaseOutcome::Defer);
    ASSERT_EQ(Buy(), StartPurchaseResult::Ok);
    Step(2);
    const auto elsewhere = OfferPlacementId::FromString("OffersPopup");
    ASSERT_EQ(IAPManager::PurchaseManager().BuyProductID(Product(Gems), elsewhere), StartPurchaseResult::Ok);
    // Placements are kept by product, so the second start overwrites the first one's even though
    // the first purchase is still open in the store. The single result below belongs to the second
    // purchase, which the store turns down because of the first.
    EXPECT_EQ(Manager().PlacementOf(Gems), elsewhere);
    ASSERT_TRUE(AwaitResult());
    EXPECT_EQ(results[0].Status(), PurchaseResultStatus::FailedInPurchasing);
    ASSERT_TRUE(TakeError("ExistingPurchasePending"));
}

TEST_F(IAPManagerTest, AClaimOfAProductThatLeftTheConfigIsFinishedAllTheSame) {
    InAppPurchaseEvent claimed = IAPManager::MakeDevelopmentPurchase("desktop.gone00000000", Gems, "dev.gembag_01");
    // Only the event's product id changes; the receipt made for the known product stays as it is.
    claimed.ProductId = InAppProductId::FromString("retired");
    IAPManager::PurchaseManager().CompletePendingPurchase(claimed);
    ASSERT_TRUE(AwaitResult());
    ASSERT_THAT(results, SizeIs(1));
    EXPECT_TRUE(results[0].IsSuccess());
    EXPECT_EQ(results[0].ProductId(), claimed.ProductId);
    // The second result is there as soon as this call returns, without a step between. The same
    // transaction can thus be reported twice when both handlers are called for it.
    IAPManager::PurchaseManager().HandlePurchaseValidationFailure(claimed);
    ASSERT_THAT(results, SizeIs(2));
    EXPECT_EQ(results[1].FailureReason(), FailureReason::FailedVantorValidation);
}

using IAPManagerStartTest = GameTest;

TEST_F(IAPManagerStartTest, AStoreThatFailsToStartLeavesPurchasesUnavailable) {
    // Has to come before StartGame, which is why this test does not use the fixture that starts
    // the game in SetUp.
    Engine::Service<DesktopStore>().SetFailInitialization(true);
    StartGame();
    Advance(1);
    EXPECT_THAT(LogWarnings(),
                testing::Contains("[IAP] Purchasing system failed to initialize [error=PurchasingUnavailable]"));
    IPurchaseManager& manager = IAPManager::PurchaseManager();
    EXPECT_FALSE(manager.ReadyForPurchases());
    const InAppProductInfo& gems = Player().Config().InAppProducts[Gems];
    EXPECT_EQ(manager.GetPrice(gems), "-");
    EXPECT_EQ(manager.BuyProductID(gems, ShopPlacement), StartPurchaseResult::StoreInitNotCompleted);
    EXPECT_FALSE(IAPManager::Instance()->PlacementOf(Gems));
}

TEST(IAPManager, MakesTheDevelopmentReceiptThatServersCheck) {
    const InAppPurchaseEvent purchase = IAPManager::MakeDevelopmentPurchase("desktop.0123abcd", Gems, "dev.gembag_01");
    const std::vector<uint8_t> bytes = FromBase64String(*purchase.Receipt);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text, R"({"productId":"dev.gembag_01","transactionId":"desktop.0123abcd"})");
    // The signature covers the JSON text and not its Base64 form, so a change in key order or
    // spacing would give another one.
    EXPECT_EQ(purchase.Signature, ComputeSHA1(text));
    EXPECT_THAT(*purchase.Signature, MatchesRegex("[0-9a-f]{40}"));
    EXPECT_EQ(purchase.Platform, InAppPurchasePlatform::Development);
    EXPECT_EQ(purchase.PlatformProductId, "dev.gembag_01");
    EXPECT_FALSE(purchase.OfferId);
}

TEST(IapExtensions, MapsTheStoresReasonsAndTypes) {
    using Refusal = InAppPurchaseClientRefuseReason;
    // Pairs the store's numeric values with the client's reasons, as the conversion takes them by
    // number. Values without a counterpart, such as 7 and 12, become Unknown instead of failing.
    const std::pair<int, Refusal> refusals[] = {
        {0, Refusal::EnginePurchasingUnavailable},
        {1, Refusal::EngineExistingPurchasePending},
        {2, Refusal::EngineProductUnavailable},
        {3, Refusal::EngineSignatureInvalid},
        {4, Refusal::EngineUserCancelled},
        {5, Refusal::EnginePaymentDeclined},
        {6, Refusal::EngineDuplicateTransaction},
        {7, Refusal::Unknown},
        {12, Refusal::Unknown},
    };
    for (const auto& [store, refusal] : refusals) {
        EXPECT_EQ(IapExtensions::ToClientRefuseReason(static_cast<PurchaseFailureReason>(store)), refusal) << store;
    }
    EXPECT_EQ(IapExtensions::ToEngineType(InAppProductType::NonConsumable),
              Engine::Purchasing::ProductType::NonConsumable);
    EXPECT_THROW(IapExtensions::ToEngineType(InAppProductType::Subscription), ArgumentOutOfRangeException);
    EXPECT_EQ(IapExtensions::Localized(FailureReason::None), "");
    EXPECT_THROW(IapExtensions::Localized(static_cast<FailureReason>(6)), ArgumentOutOfRangeException);
    // Success follows from the status: a failed status without any reason is still no success.
    EXPECT_FALSE(PurchaseResult(PurchaseResultStatus::FailedInVantor, Gems, FailureReason::None).IsSuccess());
}

TEST(IapVisuals, TakesTheFirstMappingWhoseRangeHoldsTheAmount) {
    using enum IapRewardVisualType;
    // The two diamond ranges overlap from 50 to 100 on purpose of the check, and both bounds
    // belong to a range. 80 and 100 lie in both and take the first mapping, 101 only in the
    // second, 501 in neither and so falls back to the default tag.
    const IapVisuals visuals{.VisualMappings = {{Diamonds, 0, 100, "DiamondsPinch"},
                                                {Diamonds, 50, 500, "DiamondsPouch"},
                                                {Coins, 0, 5000, std::nullopt}},
                             .DefaultPoolTag = "Reward"};
    EXPECT_EQ(visuals.RewardPoolTag(Diamonds, 80), "DiamondsPinch");
    EXPECT_EQ(visuals.RewardPoolTag(Diamonds, 100), "DiamondsPinch");
    EXPECT_EQ(visuals.RewardPoolTag(Diamonds, 101), "DiamondsPouch");
    EXPECT_EQ(visuals.RewardPoolTag(Diamonds, 501), "Reward");
    // The range matches here, but its mapping has no tag, which also leads to the default.
    EXPECT_EQ(visuals.RewardPoolTag(Coins, 2000), "Reward");
}

} // namespace
} // namespace Client
