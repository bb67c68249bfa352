// How the connection hands messages to the game, closes, and connects again.
#include "sdk/config/default_shared_game_config.h"
#include "sdk/config/patches/game_config_library_patch.h"
#include "sdk/config/patches/game_config_patch.h"
#include "sdk/connection/messages/client_internal_messages.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "tests/sdk/connection/online/online_fixture.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

// Records in heard what the dispatcher hands out, while onPing lets a test act from inside the
// dispatch. Time is simulated, so a reconnect interval does not run out until the test calls
// PassTime.
class Supervision : public OnlineTest {
protected:
    /// Starts a session, in which pings from the server serve as numbered messages.
    void Listen() {
        ASSERT_TRUE(StartSession());
        listeners += VantorSDK::MessageDispatcher().AddListener<SessionPing>([this](const SessionPing& ping) {
            // Noted before onPing runs, so that a callback finds its own ping in heard even if it
            // closes the connection or throws.
            heard.push_back(std::to_string(ping.Id));
            if (onPing) onPing();
        });
        listeners += VantorSDK::MessageDispatcher().AddListener<DisconnectedFromServer>(
            [this](const DisconnectedFromServer&) { heard.emplace_back("disconnected"); });
    }

    /// Makes pings 1 to 3 arrive between two frames.
    void DeliverThreePings() {
        // Counts payload messages when the connection takes them in, which is before the
        // dispatcher hands them to listeners.
        const auto numReceived = [] {
            return Connection().TryGetLoginServerConnectionDebugDiagnostics()->SessionPayloadMessagesReceived;
        };
        const int32_t before = numReceived();
        for (int32_t id = 1; id <= 3; ++id) SendToClient(MakeShared<SessionPing>(id));
        // Waits without frames, because a frame would dispatch the first pings before the last has
        // arrived. If the count was 2 before, this ends at 5, with all three pings queued for the
        // next frame.
        ASSERT_TRUE(WaitUntil([&] { return numReceived() == before + 3; }));
    }

    std::vector<std::string> heard;
    std::function<void()> onPing;
    // Declared after heard and onPing, which the listeners use, and therefore destroyed before
    // them.
    Subscriptions listeners;
};

TEST_F(Supervision, AListenerThatClosesDropsTheRestAndTheNoticeFollowsAFrameLater) {
    Listen();
    // Pings 2 and 3 are already queued when the first one closes the connection. They are dropped,
    // and the notice waits for the next frame instead of interrupting this dispatch.
    onPing = [] { Connection().Close(false); };
    DeliverThreePings();

    Frame();
    EXPECT_THAT(heard, ElementsAre("1"));
    Frame();
    EXPECT_THAT(heard, ElementsAre("1", "disconnected"));
    EXPECT_FALSE(Connection().Statistics().CurrentConnection.HasCompletedHandshake);
    EXPECT_FALSE(VantorSDK::MessageDispatcher().SendMessage(MakeShared<SessionPing>()));
}

TEST_F(Supervision, AListenerThatReconnectsGetsTheNoticeAtOnceAndNothingMoreOfTheOldSession) {
    Listen();
    // Reconnect gives the notice before it returns, so it can be checked right here, still within
    // the dispatch of ping 1. A Connect on top of the reconnection is refused with an exception.
    onPing = [&] {
        AddCoins(9);
        Connection().Reconnect(/*flushEnqueuedMessages=*/true);
        EXPECT_THAT(heard, ElementsAre("1", "disconnected"));
        EXPECT_THROW(Connection().Connect(), InvalidOperationException);
    };
    DeliverThreePings();

    // The first session came from Listen, the second from the reconnection. Its player has the 9
    // coins, so the action added just before Reconnect was flushed to the peer and not lost with
    // the old session.
    ASSERT_TRUE(RunUntil([&] { return numSessionsStarted == 2; }));
    EXPECT_THAT(heard, ElementsAre("1", "disconnected"));
    EXPECT_EQ(Player().Coins, 9);
}

TEST_F(Supervision, SuspendedMessagesWaitInOrder) {
    Listen();
    onPing = [] { Connection().SuspendMessageProcessing(true); };
    DeliverThreePings();
    Frame();
    Frame();
    EXPECT_THAT(heard, ElementsAre("1"));

    // Without this reset, ping 2 would suspend the processing again and ping 3 would stay in the
    // queue.
    onPing = nullptr;
    Connection().SuspendMessageProcessing(false);
    Frame();
    EXPECT_THAT(heard, ElementsAre("1", "2", "3"));
}

TEST_F(Supervision, AListenerThatThrowsIsAnIncidentAndTheNextMessageStillComes) {
    Listen();
    onPing = [&] {
        // heard already holds the current ping, so a size of 1 means that the first ping alone
        // throws; 2 and 3 follow in the same frame.
        if (heard.size() == 1) throw InvalidOperationException("broken listener");
    };
    DeliverThreePings();
    Frame();
    EXPECT_THAT(heard, ElementsAre("1", "2", "3"));
    EXPECT_THAT(StoredIncidents(), testing::SizeIs(1));
}

TEST_F(Supervision, ALostSessionIsReplacedAsOftenAsThePolicyAllows) {
    // These apply from the next launch on, so they are set before Listen starts the client.
    config.ReconnectAttemptsMaxCount = 2;
    config.ReconnectAttemptInterval = VantDuration::FromSeconds(1);
    // Returns while the reconnect interval is still to run: the frames of RunUntil do not move the
    // simulated clock, so the caller decides when the next attempt begins.
    const auto kick = [&] {
        Terminate(MakeShared<SessionForceTerminateReason::KickedByAdminAction>());
        return RunUntil([] { return Connection().Status() == ConnectionStatus::Connecting; });
    };
    Listen();

    ASSERT_TRUE(kick());
    EXPECT_THAT(heard, ElementsAre("disconnected"));
    PassTime(config.ReconnectAttemptInterval);
    ASSERT_TRUE(RunUntil([&] { return numSessionsStarted == 2; }));
    // The config was kept, so the second session needed no correction.
    EXPECT_THAT(peer->Received<SessionProtocol::SessionStartRequest>(), testing::SizeIs(3));

    peer->SetScript({.Status = ProtocolStatus::ClusterShuttingDown});
    ASSERT_TRUE(kick());
    PassTime(config.ReconnectAttemptInterval);
    ASSERT_TRUE(RunUntil([&] { return log.Contains("(try 1 out of 2)"); }));
    PassTime(config.ReconnectAttemptInterval);
    // The game is told the status that the peer gave to the new attempt, not the kick that ended
    // the session.
    EXPECT_EQ(AwaitError(), "cluster_shutting_down");
    EXPECT_FALSE(log.Contains("(try 2 out of 2)"));
}

TEST_F(Supervision, APauseThatTheSessionRequestMissedIsAnnouncedOnceThereIsASession) {
    StartClient();
    ASSERT_TRUE(RunUntil([] { return Connection().Statistics().CurrentConnection.HasCompletedHandshake; }));
    // The next message is the corrected request, whose answer is taken in by a later frame.
    const auto numSent = [] { return Connection().TryGetLoginTransportDebugDiagnostics()->VantMessagesEnqueued; };
    const int32_t numSentBefore = numSent();
    ASSERT_TRUE(RunUntil([&] { return numSent() > numSentBefore; }));

    // The pause falls between the sending of the corrected request and its answer. That request
    // still says Running, so the server can learn of the pause only from a separate hint, which
    // has to wait for the session.
    SetPaused(true);
    ASSERT_TRUE(RunUntil([&] { return !peer->Received<ClientLifecycleHintPausing>().empty(); }));
    EXPECT_EQ(peer->Received<SessionProtocol::SessionStartRequest>().back()->ClientAppPauseStatus,
              ClientAppPauseStatus::Running);
}

TEST_F(Supervision, ThePlayersExperimentsPatchTheConfig) {
    const auto experiment = PlayerExperimentId::FromString("Wording");
    const auto variant = ExperimentVariantId::FromString("Formal");
    const auto english = LanguageId::FromString("en");
    GameConfigEntryPatches entries;
    entries.Add("Languages", MakeShared<GameConfigLibraryPatch<LanguageId, LanguageInfo>>(
                                 std::vector<LanguageInfo>{{english, "The Queen's"}}, std::vector<LanguageInfo>{}));
    const std::vector<uint8_t> patch = GameConfigPatch(SharedGameConfigBase::StaticConfigType(), entries).Serialize();

    PeerGame game = peer->Game();
    // The version of the patches is the hash of the serialized patch, and the client must report
    // the same one below.
    game.Patches = {ContentHash::ComputeFromBytes(patch)};
    game.Patches->Patches.GetOrAdd(experiment).Add(variant, patch);
    game.Experiments = {{experiment, variant}};
    // Replaces the peer from the constructor. This has to come before StartSession, which reads
    // the endpoint of the current peer.
    peer.emplace(game);

    ASSERT_TRUE(StartSession());
    EXPECT_EQ(Player().GameConfig->Languages[english].DisplayName, "The Queen's");
    EXPECT_EQ(Connection().LatestGameConfigInfo()->PatchesVersion, game.Patches->Version);
    EXPECT_THAT(*Connection().LatestGameConfigInfo()->ExperimentMemberships,
                ElementsAre(ExperimentVariantPair{experiment, variant}));

    // A key made from no assignments selects the config without patches, so the name is "English"
    // here although the session itself plays with the patched one.
    const auto control = Connection().GetSpecializedGameConfigAsync(game.SharedConfig.Version(), game.Patches->Version,
                                                                    game.Patches->CreateKeyFromAssignment({}));
    ASSERT_TRUE(RunUntil([&] { return control.IsDone(); }));
    EXPECT_EQ(control.Result()->Languages[english].DisplayName, "English");
}

} // namespace
} // namespace Vantor
