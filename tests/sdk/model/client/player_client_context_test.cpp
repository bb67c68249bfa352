/*
 * Drives a client's timeline by hand and replays what it sends on a server journal, to show that
 * both reach the same state or that a difference is explained. Advancing time makes the client
 * tick and flush; the captured flushes wait until a test serves them, which stages each operation,
 * commits the checksums and acknowledges the positions. Server actions travel the other way, and
 * come back in the flushes as markers. A conflict ends the serving and is handed to the client,
 * which compares its own state with the server's.
 */
#include <gmock/gmock.h>

#include <map>

#include "sdk/model/actions/account_actions.h"
#include "sdk/model/actions/server_action_markers.h"
#include "sdk/model/client/default_player_client_context.h"
#include "sdk/model/client/player_messages.h"
#include "sdk/model/journal/follower_journal.h"
#include "sdk/model/player/player_listeners.h"
#include "tests/support/model/test_player_model.h"
#include "tests/support/sdk/allocations.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/test_types.h"

#ifdef __clang__
#if __has_feature(address_sanitizer)
#define ASKS_THE_ALLOCATOR
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace Vantor {
namespace {

using namespace testing;
using enum ChecksumGranularity;

VANT_USE_TYPES(RegisterTestModelTypes);

constexpr int32_t LogicVersion = TestPlayerModel::TestLogicVersion;
constexpr VantSerializationFlags ForNetwork = VantSerializationFlags::SendOverNetwork;
constexpr VantTime StartTime = VantTime::FromMillisecondsSinceEpoch(5'000'000);

/// A client, and a server that replays its flushes on a follower journal.
class PlayerClientContextTest : public Test {
protected:
    // Builds both sides at the same position, after tick 0 and before its first action. A test
    // that needs other starting models has to change them before this call, and on both sides, or
    // the timelines differ from the start. The client works on clientPlayer itself, so tests can
    // read its progress there.
    void Connect(ChecksumGranularity granularity = PerActionSingleTickPerFrame, bool withChecks = true) {
        server.Setup(serverPlayer, JournalPosition::AfterTick(0));
        client.emplace(PlayerClientContextSettings{
            .Log = log.Channel(),
            .PlayerModel = clientPlayer,
            .CurrentOperation = 1,
            .LogicVersion = LogicVersion,
            .SendMessageToServer =
                [this](MessagePtr message) {
                    // Keeps a copy made with the network flags, so the tests read what a receiver
                    // would get and not the client's own object.
                    flushes.push_back(
                        VantSerialization::CloneTagged(message, ForNetwork).ShareAs<PlayerFlushActions>());
                    return true;
                },
            .EnableConsistencyChecks = withChecks,
            .Granularity = granularity,
            .StartTime = StartTime,
        });
    }

    // The client is given the absolute time, so the steps add up across calls. It runs 15 ticks a
    // second.
    void Advance(int64_t milliseconds) { client->Update(now += VantDuration::FromMilliseconds(milliseconds)); }

    // References to the game config are resolved with the server's model, so the server must be
    // set up first.
    std::vector<PlayerFlushActions::Operation> OperationsOf(const PlayerFlushActions& flush) const {
        return flush.Operations.Deserialize(server.StagedModel().GetDataResolver(), LogicVersion);
    }

    void SendSynchronized(int32_t trackingId, const Shared<const PlayerActionBase>& action) {
        // The flush will bring back only a marker with the tracking id, so the action is kept here
        // for the replay. An id may be used again once its earlier marker has been served.
        enqueued[trackingId] = action;
        client->ExecuteServerAction(
            PlayerEnqueueSynchronizedServerAction({*action, ForNetwork, LogicVersion}, trackingId));
    }

    void SendUnsynchronized(int32_t trackingId, const PlayerActionBase& action) {
        // The server applies the action to its own models at once, outside the timeline. The
        // marker that returns later is staged as it is, without looking up an action.
        server.ModifyHistoryInPlace([&](JournalPosition, IModel& model) { action.InvokeExecute(model, true); });
        client->ExecuteServerAction(
            PlayerExecuteUnsynchronizedServerAction({action, ForNetwork, LogicVersion}, trackingId));
    }

    /// Replays and acknowledges each flush, up to the first conflict.
    CommitResult Serve() {
        // Takes the flushes out first, so a later call starts with new ones only. After a conflict
        // the remaining ones are dropped.
        for (const auto& flush : std::exchange(flushes, {})) {
            std::span<const uint32_t> checksums = flush->Checksums;
            JournalPosition end;
            for (const PlayerFlushActions::Operation& operation : OperationsOf(*flush)) {
                // The checksums of a flush form one flat list, from which each operation takes as
                // many as it has steps. None may be left over at the end.
                Replay(operation.Action, checksums.first(operation.NumSteps));
                checksums = checksums.subspan(operation.NumSteps);
                end = operation.EndPosition();
            }
            EXPECT_THAT(checksums, IsEmpty());

            // Committing comes before the acknowledgement, because the client still needs its
            // snapshots to explain a conflict and may drop them only once the server agrees.
            if (CommitResult result = server.Commit(end); result.HasConflict) return result;
            client->PurgeSnapshotsUntil(PlayerAckActions(end).UntilPosition());
        }
        return CommitResult::Ok();
    }

    void Replay(const Shared<const PlayerActionBase>& action, std::span<const uint32_t> checksums) {
        // An operation without an action is a tick.
        if (!action) return server.StageTick(checksums);
        const auto* marker = action.As<PlayerSynchronizedServerActionMarker>();
        // A synchronized marker is replaced by the action it stands for; at() throws if the id was
        // never sent.
        server.StageAction(marker ? enqueued.at(marker->TrackingId) : action, checksums);
    }

    PlayerChecksumMismatchDetails ResolveConflict() {
        const CommitResult conflict = Serve();
        EXPECT_TRUE(conflict.HasConflict);
        const JournalPosition at = conflict.ConflictAfterPosition;
        // Operation 0 of a tick is the tick itself and actions start at 1, while the report
        // numbers actions from 0. A conflict in the tick therefore has the action index -1.
        return client->ResolveChecksumMismatch(
            {at.Tick, at.Operation - 1, conflict.ChecksumSerializedAfter, conflict.ChecksumSerializedBefore});
    }

    CapturedLog log;
    VantTime now = StartTime;
    Shared<TestPlayerModel> clientPlayer = TestPlayerModel::Create();
    Shared<TestPlayerModel> serverPlayer = TestPlayerModel::Create();
    // Empty until Connect, so that a test can prepare the models first.
    std::optional<DefaultPlayerClientContext> client;
    ModelJournal::Follower server{log.Channel()};
    std::vector<Shared<const PlayerFlushActions>> flushes;
    std::map<int32_t, Shared<const PlayerActionBase>> enqueued;
};

class EveryGranularityTest : public PlayerClientContextTest, public WithParamInterface<ChecksumGranularity> {};
// A new granularity joins these tests by itself, but then also needs its row in the table of
// expected checksums.
INSTANTIATE_TEST_SUITE_P(All, EveryGranularityTest, ValuesIn(EnumValues<ChecksumGranularity>()));

TEST_P(EveryGranularityTest, ClientAndServerStayEqualThroughEverythingThatCanHappenToATimeline) {
    struct : IPlayerModelClientListenerCore {
        void OnPlayerNameChanged(const Nullable<std::string>&) override { ++NumRenames; }
        int32_t NumRenames = 0;
    } listener;
    clientPlayer->ClientListenerCore = &listener;
    // Gives every tick a second step with a checksum of its own. Both sides need the same number,
    // as the server splits the checksums by the steps it is told.
    clientPlayer->ExtraStepsPerTick = serverPlayer->ExtraStepsPerTick = 1;
    Connect(GetParam());
    ClientPlayerModelJournal& journal = client->Journal();
    const LanguageId finnish = LanguageId::FromString("fi");
    // From here on only the journals keep models and configs alive, so a stale reference would be caught.
    clientPlayer = serverPlayer = nullptr;

    for (int32_t round = 1; round <= 3; ++round) {
        Advance(400);
        client->ExecuteAction(TestAddCoins(10));
        SendSynchronized(round, MakeShared<TestServerGrantCoins>(5));
        SendUnsynchronized(round, PlayerChangeName("Round " + std::to_string(round)));
        client->FlushActions();

        // Everything up to here has been sent, so only what comes after may be undone.
        const JournalPosition flushed = journal.StagedPosition();
        client->ExecuteAction(TestAddCoins(1000));
        journal.Rollback(flushed);

        // The language comes from the old config, which is then replaced. The model must
        // afterwards point to the entry of the new one, which is why the pointers are compared and
        // not the ids.
        client->ExecuteAction(PlayerChangeLanguage(journal.StagedModel().GameConfig->TryGetLanguageInfo(finnish), {}));
        const auto config = TestGameConfig::Create();
        journal.UpdateSharedGameConfig(config);
        EXPECT_EQ(journal.StagedModel().Language, config->TryGetLanguageInfo(finnish));

        Advance(200);
        ASSERT_FALSE(Serve().HasConflict);
        EXPECT_EQ(journal.CheckpointPosition(), server.CheckpointPosition());
        EXPECT_EQ(ChecksumOf(journal.StagedModel()), ChecksumOf(server.StagedModel()));
        EXPECT_EQ(ChecksumOf(*journal.CheckpointModel()), server.CheckpointChecksum());
    }

    const auto& player = Cast<TestPlayerModel>(journal.StagedModel());
    // Each round lasts 600 milliseconds, or 9 ticks, and three rounds make 27. Each adds 10 + 5
    // coins, which makes 45, as the 1000 are rolled back every time.
    EXPECT_EQ(player.CurrentTick, 27);
    EXPECT_EQ(player.Coins, 45);
    EXPECT_EQ(player.PlayerName, "Round 3");
    // One call a round: the consistency checks are on, yet the listener hears of each rename once.
    EXPECT_EQ(listener.NumRenames, 3);
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST_P(EveryGranularityTest, AnActionIsFlushedInItsFrameWithTheChecksumsOfTheGranularity) {
    Connect(GetParam());
    Advance(200);
    int32_t id = 0;
    // A dry run takes no id and leaves no operation behind, unlike the failed action after it,
    // which takes id 1 and is flushed like any other.
    EXPECT_EQ(client->DryExecuteAction(TestAddCoins(1)), VantActionResult::Success);
    EXPECT_EQ(client->ExecuteAction(TestAddCoins(-1)), NotEnoughTestCoins);
    client->ExecuteAction(MakeShared<TestAddCoins>(1), id);
    // Executing an action does not send it; the next update does.
    EXPECT_THAT(flushes, IsEmpty());
    Advance(1);

    ASSERT_THAT(flushes, SizeIs(1));
    std::string computed;
    for (uint32_t checksum : flushes[0]->Checksums) computed += checksum == 0 ? '0' : 'X';
    // The five checksums belong to three ticks and two actions, and 0 means not computed. Per
    // batch only the last has one, while the default mode covers the last tick of the frame and
    // each action.
    const std::map<ChecksumGranularity, std::string> expected{
        {PerOperation, "XXXXX"}, {PerBatch, "0000X"}, {PerActionSingleTickPerFrame, "00XXX"}};
    EXPECT_EQ(computed, expected.at(GetParam()));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(OperationsOf(*flushes[0]).back().Action->Id, 2);
    EXPECT_THAT(log.Warnings(),
                ElementsAre(AllOf(StartsWith("Failed to execute action"), EndsWith("NotEnoughTestCoins"))));
}

TEST_F(PlayerClientContextTest, TicksAloneAreFlushedEveryFiveSeconds) {
    Connect();
    Advance(60);
    EXPECT_EQ(clientPlayer->CurrentTick, 0);
    Advance(60);
    EXPECT_EQ(clientPlayer->CurrentTick, 1);
    // The first tick is due after 66 whole milliseconds, which leaves 120 - 66 = 54.
    EXPECT_EQ(client->GetAccumulatedTimeSinceLastTick().Milliseconds, 54);

    // Brings the time to 4999 milliseconds, one short of the flush. Five seconds at 15 ticks make
    // the 75 operations.
    Advance(4879);
    EXPECT_THAT(flushes, IsEmpty());
    Advance(1);
    ASSERT_THAT(flushes, SizeIs(1));
    EXPECT_THAT(OperationsOf(*flushes[0]), SizeIs(75));

    Advance(100);
    // The tick run just before counts as sent after this, so the flush finds nothing to send.
    client->MarkPendingActionsAsFlushed();
    client->FlushActions();
    EXPECT_THAT(flushes, SizeIs(1));
}

TEST_F(PlayerClientContextTest, ALongCatchUpIsFlushedAThousandTicksAtATime) {
    Connect();
    // 150 seconds make 2250 ticks, flushed as 1000 + 1000 + 250. Each flush must end with a
    // computed checksum, so that the server can check it without waiting for the next.
    Advance(150'000);

    std::vector<size_t> sizes;
    for (const auto& flush : flushes) {
        sizes.push_back(flush->Checksums.size());
        EXPECT_NE(flush->Checksums.back(), 0);
    }
    EXPECT_THAT(sizes, ElementsAre(1000, 1000, 250));
    EXPECT_FALSE(Serve().HasConflict);
    EXPECT_THAT(log.Errors(), IsEmpty());
    for (const auto& checker : client->Journal().DebugCheckers()) EXPECT_FALSE(checker->IsPausedOrDisabled());
}

TEST_F(PlayerClientContextTest, ServerActionsAreFlushedAsMarkers) {
    Connect();
    SendSynchronized(7, MakeShared<TestServerGrantCoins>(5));
    SendUnsynchronized(8, PlayerSetIsOnline(true));
    const auto trade = MakeShared<TestFinishTrade>(3);
    // The response below does not go through SendSynchronized, so the action is stored by hand for
    // the replay.
    enqueued[9] = trade;
    client->HandleGuildTransactionResponse(trade, 9);
    client->FlushActions();

    const auto operations = OperationsOf(*flushes.at(0));
    ASSERT_THAT(operations, SizeIs(3));
    const auto& synchronized = Cast<PlayerSynchronizedServerActionMarker>(*operations[0].Action);
    const auto& unsynchronized = Cast<PlayerUnsynchronizedServerActionMarker>(*operations[1].Action);
    // Markers keep the id 0, since the ids count the actions that the client itself executes.
    EXPECT_THAT(std::tie(synchronized.TrackingId, synchronized.Id), FieldsAre(7, 0));
    EXPECT_THAT(std::tie(unsynchronized.TrackingId, unsynchronized.Id), FieldsAre(8, 0));
    EXPECT_EQ(unsynchronized.ClientExecutedAction, nullptr);
    EXPECT_EQ(Cast<PlayerSynchronizedServerActionMarker>(*operations[2].Action).TrackingId, 9);
    EXPECT_TRUE(clientPlayer->IsOnline);
    // 5 coins come from the grant and 3 from the trade, so both ran on the client although only
    // markers were sent.
    EXPECT_EQ(clientPlayer->Coins, 8);
    EXPECT_FALSE(Serve().HasConflict);
}

TEST_F(PlayerClientContextTest, WhileDisconnectedItRunsASecondOfTicksAtMostAndSendsNothing) {
    Connect();
    client->OnDisconnected();
    client->ExecuteAction(TestAddCoins(1));
    // Ten seconds are 150 ticks, of which 15 run and 135 are skipped. The action is not sent
    // either.
    Advance(10'000);

    EXPECT_EQ(clientPlayer->CurrentTick, 15);
    EXPECT_THAT(flushes, IsEmpty());
    EXPECT_THAT(log.Warnings(), ElementsAre("Session is lost and PlayerClient is behind 150 ticks. Silently skipping "
                                            "135 ticks (only running 15 ticks)."));
}

TEST_F(PlayerClientContextTest, AMismatchReportNamesTheActionAndTheMemberThatDiffers) {
    // With the consistency checks off, finding the difference is left to the server's checksums.
    Connect(PerActionSingleTickPerFrame, /*withChecks=*/false);
    Advance(200);
    client->ExecuteAction(TestAddCoins(1));
    client->ExecuteAction(TestNonDeterministicAction());
    Advance(200);

    const PlayerChecksumMismatchDetails details = ResolveConflict();
    EXPECT_EQ(details.TickNumber, 3);
    EXPECT_NE(details.Action.Deserialize(nullptr, LogicVersion).As<TestNonDeterministicAction>(), nullptr);
    // The diff lists what differs and leaves out members that agree, such as the current tick.
    EXPECT_THAT(*details.PlayerModelDiff, AllOf(HasSubstr("Coins = "), Not(HasSubstr("CurrentTick"))));
    // The action gives another result each time it runs, so the client's second evaluation agrees
    // with the server no more than its first.
    EXPECT_TRUE(log.Contains("neither matches server's checksum"));
}

TEST_F(PlayerClientContextTest, AMismatchCausedByAChangeOutsideAnActionIsToldApart) {
    Connect(PerActionSingleTickPerFrame, /*withChecks=*/false);
    // Changes the staged model behind the journal's back. Evaluating the tick again from the
    // checkpoint lacks this coin and so agrees with the server, which tells this case from an
    // unstable action.
    ++clientPlayer->Coins;
    Advance(70);
    client->FlushActions();

    const PlayerChecksumMismatchDetails details = ResolveConflict();
    EXPECT_EQ(details.Action.Deserialize(nullptr, LogicVersion), nullptr);
    EXPECT_TRUE(log.Contains("now on second evaluation matches the server timeline"));
    EXPECT_THAT(log.Errors(), ElementsAre("Checksum mismatch when executing tick 1 (logicVersion=1)"));
}

TEST_F(PlayerClientContextTest, AMismatchInATickOfSeveralStepsDoesNotMakeTheClientLookUnstable) {
    clientPlayer->ExtraStepsPerTick = 1;
    Connect(PerOperation);
    Advance(70);

    // The server's state is made up here and not replayed. The diff names the client's value
    // first, so 1 vs 2 is the raised level.
    ++serverPlayer->PlayerLevel;
    const auto details = client->ResolveChecksumMismatch(
        {1, -1, VantSerialization::SerializeTagged(*serverPlayer, VantSerializationFlags::ComputeChecksum), nullptr});
    EXPECT_THAT(*details.PlayerModelDiff, HasSubstr("PlayerLevel = 1 vs 2"));
    EXPECT_FALSE(log.Contains("not stable"));
}

TEST_F(PlayerClientContextTest, AMismatchOutsideTheJournalIsReportedWithoutClientState) {
    Connect();
    Advance(200);
    client->FlushActions();
    Serve();
    Advance(200);
    const JournalPosition checkpoint = client->Journal().CheckpointPosition();

    // Ticks 1 to 3 are acknowledged and 4 to 6 are still in the journal. So 2 is already gone, 7
    // has not run yet, and tick 6 has no second action; the rest are outside the range of ticks or
    // action indexes.
    for (const auto [tick, actionIndex] : {std::pair(2, -1), {7, -1}, {6, 1}, {-1, -1}, {5, -2}, {5, 40000}}) {
        const auto details = client->ResolveChecksumMismatch({tick, actionIndex, nullptr, nullptr});
        EXPECT_TRUE(details.Action.IsEmpty());
        EXPECT_EQ(details.PlayerModelDiff, "Unable to compute diff, no client-side state found for: tick=" +
                                               std::to_string(tick) + ", actionNdx=" + std::to_string(actionIndex));
        // A report that finds nothing must not move the journal.
        EXPECT_EQ(client->Journal().CheckpointPosition(), checkpoint);
    }
    EXPECT_TRUE(client->ResolveChecksumMismatch({5, 0, nullptr, nullptr}).Action.IsEmpty()) << "tick 5 has no action";
}

TEST_F(PlayerClientContextTest, AMismatchWithAnUnreadableServerStateIsStillReported) {
    Connect();
    Advance(200);

    // These bytes do not form a player state. The report still names the tick, and gives the
    // reason in place of a diff.
    const auto details = client->ResolveChecksumMismatch({2, -1, std::vector<uint8_t>{15, 2, 99}, nullptr});
    EXPECT_EQ(details.TickNumber, 2);
    EXPECT_THAT(*details.PlayerModelDiff, StartsWith("Unable to compute diff: "));
}

// These two ask the sanitizer's allocator, which the tests are always built with.
#ifdef ASKS_THE_ALLOCATOR

TEST_F(PlayerClientContextTest, MemoryDoesNotGrowOverAnHourOfAcknowledgedPlay) {
    Connect(PerActionSingleTickPerFrame, /*withChecks=*/false);
    const auto playMinutes = [&](int32_t minutes) {
        for (int32_t second = 0; second < minutes * 60; ++second) {
            Advance(1000);
            if (second % 3 == 0) client->ExecuteAction(TestAddCoins(1));
            // Always the same tracking id, so the map of the fixture keeps a single entry and does
            // not grow by itself.
            if (second % 20 == 0) SendSynchronized(1, MakeShared<TestServerGrantCoins>(1));
            ASSERT_FALSE(Serve().HasConflict);
            // The captured messages would otherwise count as growth.
            log.Clear();
        }
    };

    // The first minute lets buffers and containers reach their working size, so that the later
    // figure can be held against it.
    playMinutes(1);
    const size_t bytesAtFirst = __sanitizer_get_current_allocated_bytes();
    playMinutes(60);
    EXPECT_LE(__sanitizer_get_current_allocated_bytes(), bytesAtFirst);
}

TEST_F(PlayerClientContextTest, AChecksumAllocatesNothing) {
    // Strings too long to be stored inside the string object, so a copy made during the checksum
    // would show up as an allocation.
    clientPlayer->PushNotifications.SetFirebaseMessagingToken("a device with a long name", "a token with a long text");
    Connect(PerBatch, /*withChecks=*/false);
    ClientPlayerModelJournal& journal = client->Journal();
    // Computes once beforehand, so that anything allocated for the first use is not counted below.
    journal.ForceComputeChecksum(journal.StagedPosition());

    // Shows that the counter does see allocations, without which the 0 below would prove nothing.
    // Per batch, the action leaves its checksum uncomputed, so the next call has real work to do.
    ASSERT_GT(*CountAllocations([&] { client->ExecuteAction(TestAddCoins(1)); }), 0);
    EXPECT_EQ(CountAllocations([&] { journal.ForceComputeChecksum(journal.StagedPosition()); }), 0);
}

#endif

} // namespace
} // namespace Vantor
