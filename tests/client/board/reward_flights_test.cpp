/*
 * Plays reward flights by stepping time by hand and checks how rewards are split, where they land
 * and when completion is reported. Receivers write each start and landing into a string, and the
 * fixture's completion callback adds its mark to the button's string, so one comparison checks
 * both the number and the order of the calls. Most tests run on stocked pools without a session;
 * the last one starts a game, because currencies do not fly without it.
 */
#include "client/board/flights/reward_animation_controller.h"
#include "client/board/flights/reward_destination.h"
#include "client/board/flights/reward_flight_rules.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"
#include "tests/client/board/item_pools_test.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using namespace testing;

constexpr CurrencySource Source = CurrencySource::Unknown;

/// Writes down "<" for each start of receiving and ">" for each landing.
struct Receiver : Component, IRewardDestination {
    std::string Calls;

    void StartReceiving() override { Calls += '<'; }
    void FinishReceiving() override { Calls += '>'; }
};

class RewardFlightsTest : public ItemPoolsTest {
protected:
    // For a plain item the amount is also the number of chunks, and zero or less gives none.
    Shared<const PlayerReward> Items(ItemType type, int amount) const {
        return MakeShared<RewardItem>(MergeBoardId::Garage, Item(type), amount, false, Source);
    }
    // The completion mark "!" goes to the button's receiver even when the rewards fly elsewhere,
    // so tests with other targets still look for it there.
    void Animate(const RewardList& rewards, std::optional<Vector2> overrideTarget = {}) {
        _rewards->AnimateRewardsCollection({200, 300}, rewards, overrideTarget, [this] { _receiver->Calls += '!'; });
    }

    // Must stay declared before the two members below, whose initialisers look into the scene made
    // here.
    QQuickItem* _flights = Make(R"(RewardFlights {
        boardButtonTarget: button
        Item { id: button; objectName: "Button"; x: 900; y: 120 }
    })");
    RewardAnimationController* _rewards = RequireComponent<RewardAnimationController>(_flights);
    Receiver* _receiver = AddComponent<Receiver>(Find("Button"));
};

// An item holding currency can change category with the place: BronzeCoin_03 counts as a coin on
// the board but as an item at the house. Chunks do not grow evenly with amounts: 2'501 coins make
// 5, while the 2'500 in the last test land three times.
TEST_F(RewardFlightsTest, SortsRewardsIntoCategoriesAndChunks) {
    using enum RewardCategory;
    const struct {
        Shared<const PlayerReward> Reward;
        RewardCategory OnBoard, AtHouse;
        int Chunks;
    } cases[] = {{MakeShared<RewardCoins>(2'501, Source), Coin, Coin, 5},
                 {MakeShared<RewardDiamonds>(3'401, Source), Diamond, Diamond, 13},
                 {MakeShared<RewardExperience>(9'000, Source), Experience, Experience, 1},
                 {MakeShared<RewardExtendGameEvents>(), Unknown, Unknown, 1},
                 {Items(ItemType::Tools_01, 4), Item, Item, 4},
                 {Items(ItemType::BronzeCoin_03, 1), Coin, Item, 1},
                 {Items(ItemType::InfiniteEnergySmall_01, 1), Energy, Energy, 1},
                 {Items(ItemType::TimeSkipBooster_02, -1), Item, Item, 0}};
    for (const auto& [reward, onBoard, atHouse, chunks] : cases) {
        SCOPED_TRACE(reward->ToString());
        EXPECT_EQ(RewardFlightRules::ToCategory(&*reward, true), onBoard);
        EXPECT_EQ(RewardFlightRules::ToCategory(&*reward, false), atHouse);
        EXPECT_EQ(RewardFlightRules::ChunksCount(*reward), chunks);
    }
}

TEST_F(RewardFlightsTest, CompletesAfterTheLastChunkThatFlies) {
    // Two of the five entries fly: Tools_01 with three chunks and Flower_02 with one. The null
    // entry, the amount of 0 and the points of an event without a target are skipped, and must
    // neither start a receiver nor hold up completion, even though a target position is given.
    Animate({Items(ItemType::Tools_01, 3), nullptr, Items(ItemType::Flower_02, 1), Items(ItemType::Tools_02, 0),
             MakeShared<RewardEventPoints>(EventId::FromString("Unregistered"), 5, Source)},
            Vector2(540, 1500));
    // Receiving starts within the call, once for each reward that flies and not for each chunk.
    EXPECT_EQ(_receiver->Calls, "<<");
    Advance(0.7);
    Screenshot("reward_flights");
    Advance(3);
    // Four landings for the 3 + 1 chunks, then a single completion. The empty list of loans shows
    // that every picture went back to its pool.
    EXPECT_EQ(_receiver->Calls, "<<>>>>!");
    EXPECT_THAT(Loans(), IsEmpty());
}

// Completion is never reported from inside the call, even with nothing to wait for, so a caller
// can finish its own set-up before the callback runs.
TEST_F(RewardFlightsTest, CompletesInTheNextFrameWhenNothingFlies) {
    Animate({MakeShared<RewardCoins>(10, Source)});
    EXPECT_EQ(_receiver->Calls, "");
    Step();
    EXPECT_EQ(_receiver->Calls, "!");
}

TEST_F(RewardFlightsTest, EventPointsFlyToTheLatestTargetAndSurviveItsLoss) {
    const EventId fair = EventId::FromString("Fair");
    auto* latest = AddComponent<Receiver>(Make("Item {}"));
    // For one event the later target replaces the earlier, which is why the button's receiver sees
    // no start and no landing.
    _rewards->SetEventPointsTarget(_receiver, fair);
    _rewards->SetEventPointsTarget(latest, fair);
    Animate({MakeShared<RewardEventPoints>(fair, 5, Source)});
    EXPECT_EQ(latest->Calls, "<");

    // The target goes while its points are in the air. The flight must still complete, without
    // calling the lost receiver, which the test may not read any more either.
    DestroyObject(latest);
    Advance(2);
    EXPECT_EQ(_receiver->Calls, "!");
}

// The flights share pooled pictures, so whatever a mode does to opacity and scale must be undone
// on landing, or the next borrower would start faded or scaled. BezierFade shows this best: its
// picture arrives with opacity 0 and must be back at 1 once returned.
TEST_F(RewardFlightsTest, EveryModeArrivesOnTimeAndReturnsAPlainPicture) {
    using enum FlightMode;
    const ItemDefinition& item = Item(ItemType::Tools_01);
    for (const FlightMode mode : {Jump, GrowThenFly, Bezier, BezierFade, Direct}) {
        SCOPED_TRACE(static_cast<int>(mode));
        bool landed = false;
        _rewards->FlightControl().Fly(item, {100, 200}, {900, 1600}, 1, Ease::Linear, mode, [&] { landed = true; });
        auto* visual = GetComponentInChildren<Skeleton>(_flights);
        ASSERT_TRUE(visual);
        EXPECT_THAT(WorldPosition(visual), IsNear(100, 200));

        // With a duration of 1 the picture is still flying at 0.96 seconds and has landed at 1.06.
        // GrowThenFly takes half a second longer, so it is checked at 1.46 and 1.56.
        Advance(mode == GrowThenFly ? 1.46 : 0.96);
        EXPECT_FALSE(landed);
        EXPECT_LT(WorldPosition(visual).distanceToPoint({900, 1600}), 20);
        EXPECT_EQ(visual->opacity(), mode == BezierFade ? 0 : 1);
        Advance(0.1);
        EXPECT_TRUE(landed);
        EXPECT_EQ(visual->opacity(), 1);
        EXPECT_THAT(LocalScale(visual), IsNear(1, 1));
    }
}

using RewardFlightsInGameTest = GameTest;

TEST_F(RewardFlightsInGameTest, CurrenciesFlyAsThePicturesOfTheSession) {
    StartGame();
    auto* rewards = RewardAnimationController::Instance();
    auto* coins = AddComponent<Receiver>(Make("Item {}"));
    auto* tokens = AddComponent<Receiver>(Make("Item {}"));
    rewards->Object()->setProperty("coinsTarget", QVariant::fromValue(coins->Object()));
    const EventCurrencyId token = *Player().Config().EventCurrencies.Keys().begin();
    // For one currency the first destination stays and the second is ignored, the reverse of
    // targets for event points. Were it replaced, the coins' receiver would record the token's
    // flight too and the tokens' receiver nothing.
    rewards->AddEventCurrencyDestination(token, tokens);
    rewards->AddEventCurrencyDestination(token, coins);

    rewards->AnimateRewardsCollection({{{200, 300}, MakeShared<RewardCoins>(2'500, Source)},
                                       {{800, 300}, MakeShared<RewardEventCurrency>(token, 5, Source)}},
                                      {});
    Advance(3);
    // One start and three landings for the coins, one of each for the token.
    EXPECT_EQ(coins->Calls, "<>>>");
    EXPECT_EQ(tokens->Calls, "<>");
}

} // namespace
} // namespace Client
