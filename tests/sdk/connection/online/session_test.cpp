// Whole sessions over real sockets, on real threads and real time, both plain and under TLS.
#include "sdk/core/random/random_pcg.h"
#include "sdk/model/client/client_player_model_journal.h"
#include "tests/sdk/connection/online/online_fixture.h"

namespace Vantor {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class OnlineSession : public OnlineTest, public testing::WithParamInterface<bool> {
protected:
    OnlineSession() : OnlineTest(Time::Real) {
        if (GetParam()) StartPeer({.Identity = authority.Issue("IP:127.0.0.1")});
    }

    /// Waits until the peer has verified all that the client has run, and compares the two players. No ticks are added
    /// meanwhile: the peer could replay them before the client hears that they are verified.
    void ExpectAgreement() {
        Context().FlushActions();
        ModelJournal& journal = Cast<ClientPlayerModelJournal>(Context().Journal());
        ASSERT_TRUE(
            RunUntilWithoutTicks([&] { return !journal.WalkJournal(journal.CheckpointPosition()).MoveNext(); }));

        const uint32_t verified = ChecksumOf(*journal.CheckpointModel());
        peer->With([&](PeerState& state) {
            EXPECT_EQ(ChecksumOf(state.Accounts.at(0).Player.Model()), verified);
            EXPECT_EQ(state.Accounts.at(0).Player.NumMismatches, 0);
            EXPECT_THAT(state.Violations, IsEmpty());
        });
    }
};

INSTANTIATE_TEST_SUITE_P(Sockets, OnlineSession, testing::Bool(),
                         [](const auto& info) { return info.param ? "Tls" : "Plain"; });

TEST_P(OnlineSession, APlayerRegistersPlaysPausesAndReturns) {
    ASSERT_TRUE(StartSession());
    EXPECT_EQ(*Connection().LatestTlsPeerDescription() != "tcp", GetParam());
    EXPECT_EQ(VantorSDK::ActiveLanguage()->Translations.At(TranslationId::FromString("Greeting")), "Hello from afar");
    EXPECT_EQ(Connection().LatestGameConfigInfo()->BaselineVersion, peer->Game().SharedConfig.Version());

    AddCoins(5);
    peer->With([](PeerState& state) {
        state.Send(state.Accounts.at(0), state.Accounts.at(0).Player.Issue(MakeShared<TestServerGrantCoins>(100)));
    });
    ASSERT_TRUE(RunUntil([&] { return Player().Coins == 105 && Player().CurrentTick > 0; }));
    ExpectAgreement();

    // No frame runs in between: pausing itself has to send the action.
    AddCoins(20);
    SetPaused(true);
    ASSERT_TRUE(WaitUntil([&] { return !peer->Received<ClientLifecycleHintPausing>().empty(); }));
    EXPECT_THAT(ReplayedAmounts(), testing::ElementsAre(5, 20));
    SetPaused(false);
    ASSERT_TRUE(RunUntil([&] { return !peer->Received<ClientLifecycleHintUnpaused>().empty(); }));
    ExpectAgreement();

    StopClient();
    ASSERT_TRUE(StartSession());
    EXPECT_EQ(Player().Coins, 125);
    AddCoins(1);
    ExpectAgreement();

    EXPECT_EQ(NumCdnRequests(peer->ConfigPath()), 1);
    EXPECT_EQ(NumCdnRequests(peer->LanguagePath(LanguageId::FromString("en"))), 1);
    peer->With([](PeerState& state) { EXPECT_THAT(state.Accounts, SizeIs(1)); });
    EXPECT_FALSE(log.Contains(AuthToken()));
}

TEST_P(OnlineSession, EveryActionArrivesOnceAndInOrderWhereverTheConnectionIsCut) {
    constexpr int NumCuts = 200;
    // Going up, a resumption's hello and login take some 300 bytes and a flush 60; coming down, less than half of that.
    // So the cuts fall within handshakes, resent messages and new ones alike.
    constexpr int MaxBytesUp = 700;
    constexpr int MaxBytesDown = 200;
    ASSERT_TRUE(StartSession());

    RandomPCG random = RandomPCG::CreateFromSeed(11);
    std::vector<int32_t> amounts;
    for (int cut = 1; cut <= NumCuts; ++cut) {
        const bool isUp = random.NextInt(2) == 0;
        const auto numBytes = static_cast<size_t>(random.NextInt(isUp ? MaxBytesUp : MaxBytesDown));
        peer->With([&](PeerState& state) {
            (isUp ? state.Script.CutAfterBytesReceived : state.Script.CutAfterBytesSent) = numBytes;
        });
        ASSERT_TRUE(RunUntil([&] {
            amounts.push_back(static_cast<int32_t>(amounts.size()) + 1);
            AddCoins(amounts.back());
            return peer->With([](PeerState& state) { return state.NumCuts; }) == cut;
        })) << "cut "
            << cut << ": " << Connection().State()->ToString();
    }

    ExpectAgreement();
    EXPECT_EQ(ReplayedAmounts(), amounts);
    EXPECT_EQ(numSessionsStarted, 1);
    EXPECT_GT(peer->With([](PeerState& state) { return state.NumResumptions; }), NumCuts / 4);
    EXPECT_TRUE(RunUntil([&] { return IsHealthy(); }));
}

class OfflineSession : public OnlineTest {
protected:
    OfflineSession() : OnlineTest(Time::Real) { offlineOptions.PersistState = true; }

    [[nodiscard]] bool StartOffline() {
        StartClient(ServerEndpoint{});
        return RunUntil([] { return DefaultIntegration::VantorClient::PlayerContext() != nullptr; });
    }
};

TEST_F(OfflineSession, AWorkerStoresThePlayerWhileThePlayGoesOn) {
    ASSERT_TRUE(StartOffline());
    int32_t numCoins = 0;
    ASSERT_TRUE(RunUntil([&] {
        AddCoins(1);
        ++numCoins;
        return files.FileExists("/data/VantorPersistedState.vtb");
    }));

    StopClient();
    ASSERT_TRUE(StartOffline());
    EXPECT_EQ(Player().Coins, numCoins);
}

} // namespace
} // namespace Vantor
