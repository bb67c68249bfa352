/*
 * Checks what the analytics collector passes on to the debug sink, for a normal player, one who
 * opted out, a sink that is switched off and a session without a player. Events are made by real
 * actions, such as debug currency gains, and read back through the log, where the sink writes its
 * stats as JSON. A dump empties the sink's events, so the tests use it both to read and to clear.
 */
#include "client/analytics/analytics_collector.h"

#include <nlohmann/json.hpp>

#include "client/analytics/builders/connection_analytics.h"
#include "client/analytics/sinks/debug_analytics_sink.h"
#include "client/app/deployment/deployment_config.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/player/player_identity.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/core/json/json_serialization.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace GameLogic;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsCollectorTest : public GameTest {
protected:
    // Reads the flag while the session is being set up, so a test has to change it before it
    // starts the game.
    void Configure(DeploymentSpec& deployment, SdkEnvironment&) override {
        deployment.Analytics.InternalEnabled = sinksEnabled;
    }

    static DebugAnalyticsSink& Sink() { return *Ptr(Engine::FindInScene<DebugAnalyticsSink>()); }

    /// What has reached the sink since the last call.
    nlohmann::json Dump() {
        // The step comes first so that pending events reach the sink. The dump is then the newest
        // log line, and its JSON begins at the first brace; a line without one makes substr throw
        // and fails the test.
        Step();
        Sink().DumpStats();
        const std::string line = LogLines().back();
        return nlohmann::json::parse(line.substr(line.find('{')));
    }

    std::vector<std::string> DumpedEventTypes() {
        const nlohmann::json dump = Dump();
        std::vector<std::string> types;
        for (const nlohmann::json& event : dump["Events"]) types.push_back(event["EventType"]);
        return types;
    }

    void GiveCoins(int32_t amount) { Execute(AddCurrencyDebug(Currencies::Coins, amount, nullptr)); }

    bool sinksEnabled = true;
};

TEST_F(AnalyticsCollectorTest, ReportsThePlayerAndTheWalletOfEverySession) {
    StartGame();
    for (const char* session : {"first", "second"}) {
        SCOPED_TRACE(session);
        // This dump also clears the events of the start, so the next one holds just the two gains,
        // with the 7 coins at index 1.
        EXPECT_EQ(Dump()["Properties"]["player_level"], "1");

        GiveCoins(5);
        GiveCoins(7);
        nlohmann::json dump = Dump();
        ASSERT_EQ(dump["Events"].size(), 2u);
        EXPECT_EQ(dump["Events"][1]["GameResourceCost"], nlohmann::json({{"Currency", "Coins"}, {"Amount", 7}}));
        EXPECT_EQ(dump["Properties"]["saldo_coins"], std::to_string(Player().Wallet->GetAmountOfCoins()));

        MainStateManager::Instance()->ReloadGame();
        Step();
        ASSERT_TRUE(ReachMainScene());
    }
}

TEST_F(AnalyticsCollectorTest, APlayerWhoOptedOutIsOnlyReportedWhenCollectionIsForced) {
    StartGame();
    RestartWith([](PlayerModel& player) {
        *player.PlayerIdentity = JsonSerialization::Deserialize<PlayerIdentity>(R"({"hasDisabledAnalytics": true})");
    });
    Dump();
    GiveCoins(5);
    EXPECT_EQ(Dump().dump(), R"({"Events":[],"Properties":{}})");

    // The flag overrides the opt-out from here on. Exactly one event is expected, so the gain made
    // before it is not delivered late.
    AnalyticsCollector::Instance()->setProperty("forceCollection", true);
    GiveCoins(5);
    EXPECT_THAT(DumpedEventTypes(), ElementsAre("CurrencyGainEvent"));
}

TEST_F(AnalyticsCollectorTest, ASinkThatTheDeploymentDoesNotEnableGetsNothing) {
    sinksEnabled = false;
    StartGame();
    GiveCoins(5);
    EXPECT_THAT(DumpedEventTypes(), IsEmpty());
}

TEST_F(AnalyticsCollectorTest, TheDebugSinkCountsWhatCameBeforeThePlayerAndKeepsItsCountsAfterADump) {
    PrepareSession();
    Make("Item { AnalyticsCollector {} DebugAnalyticsSink {} }");
    // One connection error makes two events and the update one property, which gives the two pre
    // counts of 2 and 1 below. No player was loaded, so both post counts stay 0.
    VantorAnalyticsExtensions::ConnectionError(Analytics(), nullptr, {});
    Analytics().UpdateProperties({{"mood", "calm"}});
    EXPECT_THAT(DumpedEventTypes(), ElementsAre("ErrorEvent", "ConnectionFailed"));
    EXPECT_THAT(DumpedEventTypes(), IsEmpty());

    Sink().DisplayStats();
    EXPECT_THAT(LogLines(), Contains("[Analytics] Events [pre=2][post=0][unexpected=1], properties [pre=1][post=0]"));
}

} // namespace
} // namespace Client
