/*
 * Records the type names of the analytics events a player raises and compares them with an exact,
 * ordered list, once offline and once across a whole session. The fixture installs its own event
 * handler before either test body runs, and both tests go through the same Play sequence. The two
 * lists therefore differ because of the online flag and the session and sign-in calls around that
 * sequence.
 */
#include <gmock/gmock.h>

#include "logic/analytics/economy_analytics.h"
#include "logic/board/item_type.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/model/actions/account_actions.h"
#include "sdk/serialization/type_info.h"
#include "tests/support/logic/logic_fixture.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;

class PlayerReports : public LogicTest {
protected:
    PlayerReports() {
        Player().AnalyticsEventHandler = PlayerAnalyticsEventHandler([this](auto&, const PlayerEventBase& event) {
            Names.emplace_back(DynamicTypeOf(event).Name);
            // Copied out because the handler gets the event by reference and the test reads it
            // after the call. A second sink event would overwrite the first.
            if (const auto* sink = dynamic_cast<const AnalyticsEventCurrencySink*>(&event)) LastSink = *sink;
        });
    }

    void Play() {
        Wallet& wallet = *Player().Wallet;
        wallet.AddCoins(3, CurrencySource::IAPPurchase);
        // Costs more than the 3 coins just bought, so the payment has to reach into the free coins
        // too.
        wallet.TryToUseCoins(5, CurrencySink::CleanDust, {}, AnalyticsContext("Garage", "Dust"));
        wallet.AddItemToPocket(ItemType::Lamp_01, MergeBoardId::Garage);
        wallet.RemoveFirstItemFromPocket(MergeBoardId::Garage);
        Player().ProgressState->SetItemDiscovered(ItemType::Lamp_01);
    }

    std::vector<std::string> Names;
    AnalyticsEventCurrencySink LastSink;
};

TEST_F(PlayerReports, OfflineOnlyTheEventLogIsWritten) {
    Play();
    EXPECT_THAT(Names, ElementsAre("PlayerEventGainedCoins", "PlayerEventUsedCoins", "PlayerPocketChanged"));
}

TEST_F(PlayerReports, ASessionIsReportedOnceAndInOrder) {
    Player().IsOnline = true;
    Player().OnRestoredFromPersistedState(StartTime, {});

    Player().OnSessionStarted();
    Play();
    Execute(PlayerAttachAuthentication(AuthenticationKey{AuthenticationPlatform::ZelvaroId, "someone"}));
    Player().OnSessionEnded();

    EXPECT_THAT(
        Names, ElementsAre("AnalyticsEventSessionStart", "AnalyticsEventPlayerSnapshot", "AnalyticEventBoardState",
                           "AnalyticsEventPlayersSegments", "AnalyticsEventCurrencyGained", "PlayerEventGainedCoins",
                           "AnalyticsEventCurrencySink", "PlayerEventUsedCoins", "PlayerPocketChanged",
                           "AnalyticsEventItemDiscovered", "AnalyticsEventAttachAuthMethod", "AnalyticsEventSessionEnd",
                           "AnalyticsEventPlayerSnapshot"));
    // Bought coins are spent first: the cost of 5 takes all 3 of them and then 2 of the 100 free
    // ones, which leaves 98.
    EXPECT_EQ(LastSink.CostHard, 3);
    EXPECT_EQ(LastSink.CostSoft, 2);
    EXPECT_EQ(LastSink.NewFreeCurrencySaldo, 98);
    EXPECT_EQ(LastSink.Context, "Garage");
    EXPECT_TRUE(Player().IsBoundToZVID());
}

} // namespace
} // namespace GameLogic
