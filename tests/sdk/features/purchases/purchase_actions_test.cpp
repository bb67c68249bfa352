/*
 * Drives in-app purchases through the player's actions: preparation, report, verdict, then claim
 * or clearing. The fixture acts as both the client and the server listener of its player, and its
 * callbacks write to the same record as the model's hooks and analytics events, so a test can
 * compare the order of effects across all of them. The record accumulates, so tests take or clear
 * it before the step they look at. One test instead runs a client journal and a server follower
 * over two separate players and compares checksums.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/config/game_config_table.h"
#include "sdk/core/text/format.h"
#include "sdk/features/analytics/purchase_events.h"
#include "sdk/features/offers/offer_group_info.h"
#include "sdk/features/offers/offer_purchase_content.h"
#include "sdk/features/purchases/finish_purchase_actions.h"
#include "sdk/features/purchases/in_app_purchase_report.h"
#include "sdk/features/purchases/in_app_purchase_validation.h"
#include "sdk/features/purchases/player_in_app_purchased.h"
#include "sdk/features/purchases/prepare_purchase_actions.h"
#include "sdk/model/client/client_player_model_journal.h"
#include "sdk/model/journal/follower_journal.h"
#include "sdk/model/player/player_listeners.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/model/config_fixtures.h"
#include "tests/support/model/recording_player_model.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Result = VantActionResult;
using Status = InAppPurchaseStatus;

const InAppProductId Gems = InAppProductId::FromString("Gems");
const InAppProductId Bundle = InAppProductId::FromString("Bundle");
const InAppProductId Club = InAppProductId::FromString("Club");
const std::string Transaction = "transaction";

// The three products differ in what a claim has to do: Gems is a plain consumable, Bundle needs
// dynamic content prepared beforehand, and Club is a subscription. Their prices 2, 5 and 3 are
// what the spend totals in the tests are computed from.
class ShopConfig final : public ISharedGameConfig {
public:
    VANT_DECLARE_GAME_CONFIG(ShopConfig);

    static Shared<ShopConfig> Create() {
        const auto config = MakeShared<ShopConfig>();
        // These are addresses inside the config object itself, so they are good only while it
        // lives, and they are set on the shared instance rather than on a temporary that is copied
        // later.
        config->_products = &config->InAppProducts;
        config->_offerGroups = &config->OfferGroups;
        BuildConfigFromCsv(*config, {{"Languages", "LanguageId\nen"},
                                     {"InAppProducts",
                                      "ProductId,Type,Price,HasDynamicContent,GoogleId,AppleId,DevelopmentId\n"
                                      "Gems,Consumable,2,false,g.Gems,a.Gems,d.Gems\n"
                                      "Bundle,Consumable,5,true,g.Bundle,a.Bundle,d.Bundle\n"
                                      "Club,Subscription,3,false,g.Club,a.Club,d.Club"}});

        // The group's placement is Map, while the fixture reports purchases at Shop. The placement
        // in a report therefore tells whether it came from the group or from the action.
        DefaultVantOfferGroupInfo spring;
        spring.GroupId = VantOfferGroupId::FromString("Spring");
        spring.Placement = OfferPlacementId::FromString("Map");
        config->OfferGroups.Add(std::move(spring));
        return config;
    }

    GameConfigLibrary<InAppProductId, DefaultInAppProductInfo> InAppProducts;
    GameConfigLibrary<VantOfferGroupId, DefaultVantOfferGroupInfo> OfferGroups;
};
VANT_GAME_CONFIG(ShopConfig, Entry(Languages), Entry(InAppProducts), Entry(OfferGroups));

// Turns the model's purchase hooks into lines of the record. The claim hook returns an empty but
// non-null result, so a claimed event has resolved content to check while the player's coins can
// change only through dynamic content.
struct Buyer final : RecordingPlayerModel {
    Shared<const ResolvedPurchaseContentBase> OnClaimedInAppProduct(const InAppPurchaseEvent&,
                                                                    const InAppProductInfoBase& product) override {
        Record.push_back(Format("granted {0}", product.ProductId));
        return MakeShared<ResolvedPurchaseVantRewards>();
    }
    void OnInAppPurchaseReported(const InAppPurchaseReport& report) override {
        Record.push_back(Format("reported {0} in {1} at {2}", report.ItemName, report.GroupId, report.PlacementId));
    }
    void OnInAppPurchaseCompleted(const InAppPurchaseEvent&) override { Record.push_back("completed"); }
};
VANT_DECLARE(Buyer);
VANT_CLASS(Buyer, "Tests", Base(RecordingPlayerModel), TypeCode(9011));

VANT_USE_TYPES([](TypeList& types) {
    RegisterRecordingModelTypes(types);
    types.Add<Buyer>();
});

// The platform product id follows the GoogleId column of the config: Gems gives `g.Gems`. An
// unaltered event thus passes the product check, and a test has to change a field to see it
// refused.
InAppPurchaseEvent Purchase(InAppProductId product, std::string transaction = Transaction) {
    return InAppPurchaseEvent::ForGoogle(std::move(transaction), product, "g." + product.Value(), "receipt", "c2ln",
                                         "order");
}

// The group Spring is in the config, but it has no offer named Coins there. A report can therefore
// take its placement from the group, while the claim still grants the coins and logs that the
// offer has no config.
Shared<const DynamicPurchaseContent> CoinOffer(int32_t coins) {
    return MakeShared<VantOfferGroupOfferDynamicPurchaseContent>(
        VantOfferGroupId::FromString("Spring"), VantOfferId::FromString("Coins"),
        std::vector<Shared<const VantPlayerRewardBase>>{MakeShared<TestCoinReward>(coins)});
}

// The listener interfaces are private bases, so the conversions to them compile only inside this
// class, which is why the constructor installs the fixture as listener.
class PurchaseTest : public testing::Test, IPlayerModelClientListenerCore, IPlayerModelServerListenerCore {
protected:
    PurchaseTest() {
        player->ClientListenerCore = static_cast<IPlayerModelClientListenerCore*>(this);
        player->ServerListenerCore = static_cast<IPlayerModelServerListenerCore*>(this);
        player->Log = log.Channel();
    }

    // Neither the name nor the price passed here reaches the results: the record shows the
    // prepared name or the product id, and the spend is counted at the config's price, 2 for Gems
    // instead of 1.99. The placement Shop is used when no confirmed offer group supplies one.
    VantActionResult Report(InAppPurchaseEvent purchase) {
        return player->Run(
            PlayerInAppPurchased(std::move(purchase), "unused", 1.99, "EUR", 1, OfferPlacementId::FromString("Shop")));
    }
    VantActionResult Judge(Status status) { return player->Run(PlayerInAppPurchaseValidated(Transaction, status)); }
    VantActionResult Claim() { return player->Run(PlayerClaimPendingInAppPurchase(Transaction)); }
    VantActionResult Clear() { return player->Run(PlayerClearPendingDuplicateInAppPurchase(Transaction)); }
    // Prepares on the model directly instead of through an action, then clears the record so that
    // later expectations start with the report. The content is left unconfirmed, and a test that
    // wants it granted must run the confirmation itself.
    void PrepareBundle(int32_t coins) {
        player->SetPendingDynamicInAppPurchase(config->InAppProducts[Bundle], CoinOffer(coins), "bundle", nullptr);
        player->Record.clear();
    }

    CapturedLog log;
    const Shared<ShopConfig> config = ShopConfig::Create();
    // Must stay below `config`, because members are initialised in declaration order and the
    // player is built from it.
    const Shared<Buyer> player = TestPlayerModel::Create<Buyer>(config);

private:
    void Note(const char* call) { player->Record.push_back(call); }
    void PendingStaticInAppPurchaseContextAssigned(InAppProductId) override { Note("client: prepared"); }
    void StaticInAppPurchaseContextRequested(InAppProductId) override { Note("server: prepared"); }
    void InAppPurchased(const InAppPurchaseEvent&, const InAppProductInfoBase&) override { Note("server: validate"); }
    void InAppPurchaseValidationFailed(const InAppPurchaseEvent&) override { Note("client: failed"); }
    void InAppPurchaseClaimed(const InAppPurchaseEvent&) override { Note("client: claimed"); }
    void DuplicateInAppPurchaseCleared(const InAppPurchaseEvent&) override { Note("client: cleared"); }
};

TEST_F(PurchaseTest, APurchaseGoesFromPreparedToClaimedExactlyOnce) {
    // The same action is run three times: it finds no prepared context at first, confirms the one
    // prepared in between, and is then refused because the context is no longer waiting.
    const PlayerConfirmPendingNonDynamicPurchaseAnalyticsContext confirm(Gems);
    EXPECT_EQ(player->Run(confirm), Result::InvalidInAppProductId);
    EXPECT_EQ(player->Run(PlayerPreparePurchaseContext(Gems, "gem pile", nullptr)), Result::Success);
    EXPECT_THAT(player->TakeRecord(),
                ElementsAre("PlayerEventPendingStaticPurchaseContextAssigned", "client: prepared", "server: prepared"));
    EXPECT_EQ(player->Run(confirm), Result::Success);
    EXPECT_EQ(player->Run(confirm), Result::InvalidNonDynamicInAppPurchaseStatus);

    EXPECT_EQ(Report(Purchase(Gems)), Result::Success);
    EXPECT_THAT(player->TakeRecord(), ElementsAre("server: validate", "reported gem pile in Unknown at Shop"));
    // Reporting uses up the prepared context. The transaction is pending from here on, so the same
    // id cannot be reported again, and it cannot be claimed until a verdict arrives.
    EXPECT_EQ(player->PendingNonDynamicPurchaseContexts.Count(), 0);
    EXPECT_EQ(Report(Purchase(Gems)), Result::InvalidInAppTransactionId);
    EXPECT_EQ(Claim(), Result::InvalidInAppTransactionState);

    EXPECT_EQ(Judge(Status::ValidReceipt), Result::Success);
    // Clearing is meant for duplicates, so a purchase with a valid receipt is refused here and
    // stays claimable.
    EXPECT_EQ(Clear(), Result::InvalidInAppTransactionState);
    EXPECT_EQ(Claim(), Result::Success);
    EXPECT_THAT(player->TakeRecord(),
                ElementsAre("granted Gems", "PlayerEventInAppPurchased", "client: claimed", "completed"));
    // The two late calls fail differently: a repeated claim is refused for the state of the
    // transaction, a repeated verdict for its id.
    EXPECT_EQ(Claim(), Result::InvalidInAppTransactionState);
    EXPECT_EQ(Judge(Status::ValidReceipt), Result::InvalidInAppTransactionId);

    const InAppPurchaseEvent& claimed = *player->InAppPurchaseHistory.at(0);
    EXPECT_EQ(claimed.OrderId, "order");
    // The name was given at preparation, not in the report, so it shows that the context was
    // carried over into the event.
    EXPECT_EQ(claimed.OfferId, "gem pile");
    EXPECT_EQ(claimed.PurchaseTime, player->CurrentTime());
    EXPECT_TRUE(claimed.ResolvedContent);
    EXPECT_EQ(player->TotalIapSpend, F64::FromInt(2));
}

TEST_F(PurchaseTest, ConfirmedDynamicContentIsGrantedBeforeTheProductsOwn) {
    PrepareBundle(1);
    // A second preparation replaces the first: the claim below grants 50 coins, not 1 or 51.
    PrepareBundle(50);
    // Taken before the confirmation, which changes the status of the record but must leave the
    // checksum alone. The same holds for the verdict further down.
    const uint32_t unconfirmed = ChecksumOf(*player);
    EXPECT_EQ(player->Run(PlayerConfirmPendingDynamicPurchaseContent(Bundle)), Result::Success);
    EXPECT_EQ(player->Run(PlayerConfirmPendingDynamicPurchaseContent(Bundle)),
              Result::InvalidDynamicInAppPurchaseStatus);
    EXPECT_EQ(player->Run(PlayerConfirmPendingDynamicPurchaseContent(Gems)), Result::InvalidInAppProductId);
    EXPECT_EQ(ChecksumOf(*player), unconfirmed) << "the client learns of a confirmation at another position";

    Report(Purchase(Bundle));
    const uint32_t unjudged = ChecksumOf(*player);
    Judge(Status::ValidReceipt);
    EXPECT_EQ(ChecksumOf(*player), unjudged);
    Claim();
    EXPECT_THAT(player->Record,
                ElementsAre("server: validate", "reported bundle in Spring at Map", "50 coins for bundle",
                            "granted Bundle", "PlayerEventInAppPurchased", "client: claimed", "completed"));
    EXPECT_TRUE(log.Contains("Offer Coins (in Spring) purchased, but it has no config"));
    // The single reward of the offer is kept with the purchase in the history, and the prepared
    // content is gone, so it cannot be granted by a later purchase.
    EXPECT_EQ(player->InAppPurchaseHistory.at(0)->ResolvedDynamicContent->Rewards.size(), 1u);
    EXPECT_EQ(player->PendingDynamicPurchaseContents.Count(), 0);
}

// Each side has its own player and prepares the same content by hand, because the preparation is
// not sent through the journals here. Without the same start on both, the first checksum
// comparison would already fail.
TEST_F(PurchaseTest, BothSidesGrantAPurchaseOnceThoughTheClientHearsOfEachAnswerLater) {
    const auto serverPlayer = TestPlayerModel::Create<Buyer>(config);
    for (const auto& side : {player, serverPlayer}) {
        side->SetPendingDynamicInAppPurchase(config->InAppProducts[Bundle], CoinOffer(50), "bundle", nullptr);
    }
    ClientPlayerModelJournal client(log.Channel(), player, 1, nullptr, /*enableConsistencyChecks=*/true,
                                    /*computeChecksums=*/true);
    ModelJournal::Follower server(log.Channel());
    // The follower starts where the client is staged, so both count positions alike from the first
    // action on.
    server.Setup(serverPlayer, client.StagedPosition());

    // Runs an ordinary action on both sides. The client goes first, and its checksum is handed to
    // the server, whose commit reports a conflict if its own state differs. The results must agree
    // as well, including for refused actions.
    const auto play = [&](const Shared<const ModelAction>& action) {
        const Result result = client.StageAction(action);
        EXPECT_EQ(server.StageAction(action, std::array{client.StagedChecksum()}), result);
        EXPECT_FALSE(server.Commit(server.StagedPosition()).HasConflict);
        client.Commit(client.StagedPosition());
        return result;
    };
    // Delivers an action that the server decides on. The server applies it in place at its present
    // position, an ordinary action then moves both sides on, and only after that does the client
    // apply it. For one step the two models really differ, and the checksums have to agree all the
    // same.
    const auto answer = [&](const Shared<const ModelAction>& action) {
        server.ModifyHistoryInPlace([&](JournalPosition, IModel& model) { action->InvokeExecute(model, true); });
        EXPECT_EQ(play(MakeShared<TestAddCoins>(1)), Result::Success);
        client.ExecuteUnsynchronizedServerActionBlock([&] { client.StageAction(action); });
    };

    answer(MakeShared<PlayerConfirmPendingDynamicPurchaseContent>(Bundle));
    play(MakeShared<PlayerInAppPurchased>(Purchase(Bundle), "unused", 4.99, "EUR", 1, OfferPlacementId()));
    answer(MakeShared<PlayerInAppPurchaseValidated>(Transaction, Status::ValidReceipt));
    EXPECT_EQ(play(MakeShared<PlayerClaimPendingInAppPurchase>(Transaction)), Result::Success);
    EXPECT_EQ(play(MakeShared<PlayerClaimPendingInAppPurchase>(Transaction)), Result::InvalidInAppTransactionState);

    // The offer gives 50 coins and each of the two answers adds 1 through its ordinary action, 52
    // in total. A grant from the second claim would raise it to 102.
    EXPECT_EQ(player->Coins, 52);
    EXPECT_EQ(ChecksumOf(*client.CheckpointModel()), ChecksumOf(*serverPlayer));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(PurchaseTest, APreparedRecordComesBackFromStorageConfirmed) {
    PrepareBundle(50);
    // Clones the record by serialising it with the given flags. Sent over the network it keeps the
    // status it had, but read back from persisted form it counts as confirmed, although no
    // confirmation was run.
    const auto statusAfter = [&](VantSerializationFlags flags) {
        return VantSerialization::CloneTagged(player->PendingDynamicPurchaseContents[Bundle], flags).Status;
    };
    EXPECT_EQ(statusAfter(VantSerializationFlags::SendOverNetwork),
              PendingDynamicPurchaseContentStatus::RequestedByClient);
    EXPECT_EQ(statusAfter(VantSerializationFlags::Persisted), PendingDynamicPurchaseContentStatus::ConfirmedByServer);
}

TEST_F(PurchaseTest, UnconfirmedDynamicContentStaysAndThePurchaseFailsSilently) {
    PrepareBundle(50);
    // The report is accepted although the content is unconfirmed. The purchase is only marked as
    // lacking content, and the prepared record stays for later instead of being used up.
    EXPECT_EQ(Report(Purchase(Bundle)), Result::Success);
    EXPECT_TRUE(player->PendingInAppPurchases[Transaction]->HasMissingContent);
    EXPECT_TRUE(log.Contains("(Status = RequestedByClient)"));
    EXPECT_TRUE(player->PendingDynamicPurchaseContents.ContainsKey(Bundle));

    player->Record.clear();
    Judge(Status::MissingContent);
    // This verdict counts as a failure but does not reach the client listener, whereas an invalid
    // receipt does.
    EXPECT_THAT(player->Record, IsEmpty());
    EXPECT_EQ(player->NumFailedInAppPurchases, 1);
}

TEST_F(PurchaseTest, AClientCannotNameItsOwnContent) {
    InAppPurchaseEvent forged = Purchase(Gems);
    // The content is put on the event without any preparation. The claim goes through, but a grant
    // from this offer would show up as a million coins.
    forged.DynamicContent = CoinOffer(1'000'000);
    Report(forged);
    Judge(Status::ValidReceipt);
    EXPECT_EQ(Claim(), Result::Success);
    EXPECT_EQ(player->Coins, 0);
}

TEST_F(PurchaseTest, OnlyAConfirmedRecordNamesTheOfferGroupOfTheReport) {
    PrepareBundle(50);
    // The event carries an offer itself and Bundle is prepared too, but not confirmed. The report
    // therefore falls back to the product id, the group Unknown and the action's placement. With a
    // confirmed record it reads `bundle in Spring at Map`.
    const auto development = InAppPurchaseEvent::ForDevelopment(Transaction, Bundle, "d.Bundle", "receipt", "signed",
                                                                "offer", CoinOffer(50));
    EXPECT_EQ(Report(development), Result::Success);
    EXPECT_THAT(player->Record, ElementsAre("server: validate", "reported Bundle in Unknown at Shop"));
}

TEST_F(PurchaseTest, BadVerdictsGrantNothing) {
    Report(Purchase(Gems));
    player->Record.clear();
    // After this verdict the purchase cannot be claimed, and the invalid receipt that follows
    // still reaches it. The two verdicts together cause just one failure callback.
    Judge(Status::Refunded);
    EXPECT_EQ(Claim(), Result::InvalidInAppTransactionState);
    Judge(Status::InvalidReceipt);
    EXPECT_THAT(player->TakeRecord(), ElementsAre("client: failed"));

    // The failed verdict has freed the transaction id, so the same purchase can be reported anew.
    Report(Purchase(Gems));
    player->Record.clear();
    // A used receipt flagged as a duplicate stays pending until it is cleared, and clearing moves
    // it to the failed history. It lands at index 1, after the failure above, with the order id
    // from the verdict in place of the `order` that was reported.
    player->Run(PlayerInAppPurchaseValidated(Transaction, Status::ReceiptAlreadyUsed, true, "server's order"));
    EXPECT_EQ(Claim(), Result::InvalidInAppTransactionState);
    EXPECT_EQ(Clear(), Result::Success);
    EXPECT_THAT(player->Record, ElementsAre("client: cleared"));
    EXPECT_EQ(player->FailedInAppPurchaseHistory.at(1)->OrderId, "server's order");
    EXPECT_EQ(player->Run(PlayerClaimPendingInAppPurchase(nullptr)), Result::InvalidInAppTransactionId);
}

TEST_F(PurchaseTest, AVanishedProductEntersTheHistoryWithoutContent) {
    Report(Purchase(Gems));
    Judge(Status::ValidReceipt);
    // The config is swapped between verdict and claim, so the product is known when reported and
    // gone when claimed. The claim must still finish, or the transaction would stay pending for
    // good.
    player->SetGameConfig(TestGameConfig::Create());

    EXPECT_EQ(Claim(), Result::Success);
    EXPECT_THAT(player->Record, testing::Not(Contains("granted Gems")));
    EXPECT_EQ(player->InAppPurchaseHistory.size(), 1u);
}

TEST_F(PurchaseTest, BuyingASubscriptionAgainLiftsItsDisablement) {
    const SubscriptionQueryResult query{"original", player->CurrentTime(), SubscriptionInstanceState{.NumPeriods = 4}};
    player->IAPSubscriptions->SetSubscriptionInstanceState(Club, query, false);
    player->IAPSubscriptions->TryFindSubscriptionInstance("original")->DisabledDueToReuse = true;

    Report(Purchase(Club));
    player->Run(PlayerInAppPurchaseValidated(Transaction, Status::ValidReceipt, false, nullptr, query));
    EXPECT_EQ(Claim(), Result::Success);
    EXPECT_THAT(player->Record, testing::Not(Contains("granted Club")));
    // Spend is counted by periods: 4 periods from the query at Club's price of 3 give 12, although
    // one purchase was claimed. Claiming a subscription does not reach the hook that records a
    // grant.
    EXPECT_EQ(player->TotalIapSpend, F64::FromInt(4 * 3));
}

TEST_F(PurchaseTest, ReportsAreChecked) {
    using Change = void (*)(InAppPurchaseEvent&);
    const Result invalid = Result::InvalidInAppPurchaseEvent;
    // The id length is counted in code points, from 8 to 512. Six digits and an emoji make 7 and
    // are refused, seven make 8 and pass. 511 letters and an emoji make 512 and pass, though they
    // take 515 bytes in UTF-8. With the platform switched to Development, the event is well formed
    // but fails on its product id, since `g.Gems` is not Gems' id in that store.
    const std::pair<Change, Result> cases[] = {
        {[](auto& p) { p.TransactionId = "123456😀"; }, invalid},
        {[](auto& p) { p.TransactionId = "1234567😀"; }, Result::Success},
        {[](auto& p) { p.TransactionId = std::string(511, 'x') + "😀"; }, Result::Success},
        {[](auto& p) { p.TransactionId = std::string(513, 'x'); }, invalid},
        {[](auto& p) { p.ProductId = nullptr; }, invalid},
        {[](auto& p) { p.Receipt = ""; }, invalid},
        {[](auto& p) { p.Signature = "abc"; }, invalid},
        {[](auto& p) { p.Platform = InAppPurchasePlatform{9}; }, invalid},
        {[](auto& p) { p.Platform = InAppPurchasePlatform::Apple; }, invalid},
        {[](auto& p) { p = InAppPurchaseEvent::ForApple(Transaction, Gems, "a.Gems", "QUJD"); }, Result::Success},
        {[](auto& p) { p.Platform = InAppPurchasePlatform::Development; }, Result::InvalidInAppPlatformProductId},
        {[](auto& p) { p.PlatformProductId = "g.Club"; }, Result::InvalidInAppPlatformProductId},
        {[](auto& p) { p.Status = Status::ValidReceipt; }, Result::InvalidInAppTransactionState},
        {[](auto& p) { p.ProductId = InAppProductId::FromString("Moon"); }, Result::InvalidInAppProductId},
    };
    for (const auto& testCase : cases) {
        InAppPurchaseEvent purchase = Purchase(Gems);
        testCase.first(purchase);
        // The cases share one transaction id, so a purchase accepted earlier would make the next
        // report fail as a repeat.
        player->PendingInAppPurchases.Clear();
        EXPECT_EQ(Report(purchase).Name(), testCase.second.Name()) << "case " << &testCase - cases;
    }
    // A default-constructed action carries no usable event and is refused like a malformed one.
    EXPECT_EQ(player->Run(PlayerInAppPurchased()), invalid);
}

TEST_F(PurchaseTest, AtMostAHundredPurchasesArePending) {
    // Each purchase needs its own id, or the second would be refused as a repeat. Numbers 0 to 99
    // fill the limit, and the next one exceeds it.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Report(Purchase(Gems, Format("purchase {0}", i))), Result::Success);
    EXPECT_EQ(Report(Purchase(Gems)), Result::TooManyPendingInAppPurchases);
}

TEST_F(PurchaseTest, ARefusalIsLoggedWithWhatWasPrepared) {
    PrepareBundle(50);
    player->Run(PlayerPreparePurchaseContext(Gems, "gem pile", nullptr));
    std::vector<std::string> logged;
    // Installed after the preparations, because it treats every event as a refusal and preparing
    // Gems emits an event of another type.
    player->AnalyticsEventHandler = PlayerAnalyticsEventHandler([&](const auto&, const PlayerEventBase& event) {
        logged.push_back(Cast<PlayerEventInAppPurchaseClientRefused>(event).GameProductAnalyticsId.ValueOr("none"));
    });

    // Gems is refused twice and keeps its name both times, so a refusal does not use up the
    // context. Club was never prepared and Moon is not in the config, and both are logged without
    // a name.
    for (const InAppProductId product : {Bundle, Gems, Gems, Club, InAppProductId::FromString("Moon")}) {
        player->Run(PlayerInAppPurchaseClientRefused(product, InAppPurchaseClientRefuseReason::EngineUserCancelled));
    }
    EXPECT_THAT(logged, ElementsAre("bundle", "gem pile", "gem pile", "none", "none"));
}

} // namespace
} // namespace Vantor
