/*
 * Checks that the title bar follows the player's wallet and level. Most counters simply show the
 * wallet in the next frame, but while rewards fly the number is held back until the first of them
 * lands. The energy counter also shows a timer while energy is missing or unlimited, and the
 * experience bar moves to its value over time, so the tests advance the clock before reading it.
 */
#include "client/board/flights/reward_animation_controller.h"
#include "client/ui/hud/title_bar_controller.h"
#include "logic/player/player_extensions.h"
#include "logic/player/rewards/rewards.h"
#include "tests/client/ui/hud/hud_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

class TitleBarTest : public HudTest {
protected:
    float SettledBar() {
        // The fill glides to a new value; read at once, the bar would still show a value on the
        // way.
        Advance(0.6);
        return Find<Slider>("Experience")->Value();
    }
};

TEST_F(TitleBarTest, CountersFollowTheWallet) {
    EXPECT_EQ(TextOf("LevelNumber"), "1");
    EXPECT_EQ(TextOf("CoinAmount"), "100");
    EXPECT_FALSE(Shows("EnergyTimerBackground"));

    // The sample player begins with 100 of each, so the counters show the sums, 100 + 123456 for
    // the coins. Energy may rise above its full 100.
    Give(Currencies::Coins, 123456);
    Give(Currencies::Diamonds, 7);
    Give(Currencies::Energy, 20);
    Step();
    EXPECT_EQ(TextOf("CoinAmount"), "123556");
    EXPECT_EQ(TextOf("DiamondAmount"), "107");
    EXPECT_EQ(TextOf("EnergyAmount"), "120");
    ScreenshotEachShape("house");
}

TEST_F(TitleBarTest, CounterHoldsItsNumberUntilTheFirstChunkLands) {
    // The wallet has the coins at once. No step comes before the flight starts, so the counter
    // never gets to show 600 too early.
    Give(Currencies::Coins, 500);
    const RewardList coins{MakeShared<RewardCoins>(500, CurrencySource::GameEventLevelUp)};
    bool allLanded = false;
    RewardAnimationController::Instance()->AnimateRewardsCollection({540, 900}, coins, std::nullopt,
                                                                    [&] { allLanded = true; });
    Advance(0.3);
    EXPECT_EQ(TextOf("CoinAmount"), "100");

    ASSERT_TRUE(StepUntil([&] { return TextOf("CoinAmount") != "100"; }));
    // The first landing shows the whole new amount, not a share of it, though other coins are
    // still in the air.
    EXPECT_EQ(TextOf("CoinAmount"), "600");
    EXPECT_FALSE(allLanded);
    EXPECT_TRUE(StepUntil([&] { return allLanded; }));
}

TEST_F(TitleBarTest, LandingOfACollectedItemIsNotCountedTwice) {
    Give(Currencies::Diamonds, 5);
    Step();
    // The wallet already holds these five, so reporting their landing must leave 105 and not make
    // 110. The event currency's landing may not touch the diamonds either.
    TitleBarController::Instance()->UpdateCurrencyAmount(Currencies::Diamonds, 5);
    TitleBarController::Instance()->UpdateCurrencyAmount(Currencies::EventCurrency, 5);
    EXPECT_EQ(TextOf("DiamondAmount"), "105");
}

TEST_F(TitleBarTest, EnergyTimerCountsDownToEachRefillAndGoesWhenFull) {
    RestartWith([](PlayerModel& player) {
        // Two short of the full 100, with the first refill eight seconds away.
        player.Wallet->TryToUseEnergy(2, CurrencySink{});
        player.Wallet->SetNextPossibleEnergyRefillTimeIfNeeded(player.CurrentTime() + VantDuration::FromSeconds(8),
                                                               true);
    });
    ASSERT_TRUE(StepUntil([&] { return Shows("EnergyTimerBackground"); }));
    EXPECT_EQ(TextOf("EnergyAmount"), "98");
    Screenshot("energy_timer");

    std::vector<std::string> texts;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (TextOf("EnergyAmount") != "98") return true;
            // Keeps a text only when it differs from the last, so the list has one entry for each
            // change the player sees.
            if (texts.empty() || texts.back() != TextOf("EnergyTimer")) texts.push_back(TextOf("EnergyTimer"));
            return false;
        },
        200));
    ASSERT_GE(texts.size(), 3u);
    EXPECT_THAT(std::span(texts).last(3), testing::ElementsAre("2s", "1s", "0s"));
    EXPECT_EQ(TextOf("EnergyAmount"), "99");
    // One energy is still missing at 99, so the timer starts again for the next refill.
    EXPECT_NE(TextOf("EnergyTimer"), "0s");

    SkipTime(*Player().Wallet->GetNextPossibleEnergyRefillTime() - Player().CurrentTime() +
             VantDuration::FromSeconds(1));
    EXPECT_EQ(TextOf("EnergyAmount"), "100");
    EXPECT_FALSE(Shows("EnergyTimerBackground"));
}

TEST_F(TitleBarTest, UnlimitedEnergyHidesTheNumberUntilItEnds) {
    RestartWith(
        [](PlayerModel& player) { PlayerExtensions::AddInfiniteEnergy(player, VantDuration::FromSeconds(30)); });
    // Energy won in the meantime is hidden, not lost: the counter shows 105 once the 30 seconds
    // are over.
    Give(Currencies::Energy, 5);
    Step();
    EXPECT_TRUE(Shows("Infinity"));
    EXPECT_TRUE(Shows("EnergyTimerBackground"));
    EXPECT_EQ(TextOf("EnergyAmount"), "");
    Screenshot("energy_unlimited");

    SkipTime(VantDuration::FromSeconds(31));
    EXPECT_FALSE(Shows("Infinity"));
    EXPECT_FALSE(Shows("EnergyTimerBackground"));
    EXPECT_EQ(TextOf("EnergyAmount"), "105");
}

TEST_F(TitleBarTest, BarStartsAboveNothingAndTheIconPulsesWhileALevelCanBeClaimed) {
    // The star hides about the bar's first half: the fill in view starts at its edge and shows the share of the level.
    EXPECT_FLOAT_EQ(SettledBar(), 0.55f);
    Give(Currencies::Experience, 5);
    // The bar starts at 0.55 and the other 0.45 shows the level's share: 5 of 10 gives 0.55 + 0.45
    // * 0.5 = 0.775.
    EXPECT_FLOAT_EQ(SettledBar(), 0.775f);
    EXPECT_FALSE(Shows("LevelRays"));

    Give(Currencies::Experience, 15);
    EXPECT_FLOAT_EQ(SettledBar(), 1);
    EXPECT_TRUE(Shows("LevelRays"));
    EXPECT_GT(LocalScale(Find("LevelIcon")).x(), 1);

    SetLevel(4);
    // Read after a short while, the new number is still swollen. SettledBar then waits long enough
    // for the number and the icon to return to their own size.
    Advance(0.2);
    EXPECT_EQ(TextOf("LevelNumber"), "4");
    EXPECT_GT(LocalScale(Find("LevelNumber")).x(), 1);
    EXPECT_LT(SettledBar(), 0.7f);
    EXPECT_FALSE(Shows("LevelRays"));
    EXPECT_THAT(LocalScale(Find("LevelIcon")), IsNear(1, 1));
    EXPECT_THAT(LocalScale(Find("LevelNumber")), IsNear(1, 1));
}

} // namespace
} // namespace Client
