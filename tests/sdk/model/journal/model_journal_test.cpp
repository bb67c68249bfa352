/*
 * Exercises the journal that stages ticks and actions on a live model and, on commit, replays them
 * onto a separate checkpoint. Positions, the CRC and the state checksum come first, since the
 * journal tests build on them. The leader tests then stage, walk, commit and roll back with
 * checksums the journal computes itself. The follower tests hand the journal checksums recorded
 * from a leader and look at how commit reports a mismatch.
 */
#include <gmock/gmock.h>

#include "sdk/core/exceptions.h"
#include "sdk/model/actions/account_actions.h"
#include "sdk/model/journal/consistency_checkers.h"
#include "sdk/model/journal/crc8.h"
#include "sdk/model/journal/follower_journal.h"
#include "sdk/model/journal/leader_journal.h"
#include "sdk/model/journal/timeline_history.h"
#include "sdk/model/player/player_listeners.h"
#include "tests/support/model/test_player_model.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using namespace testing;

VANT_USE_TYPES(RegisterTestModelTypes);

// Operation 0 of a tick is the tick itself and its actions count from 1, so At(11, 3) is the place
// after tick 11 and two actions.
JournalPosition At(int32_t tick, int32_t operation, int32_t step = 0) {
    return JournalPosition::FromTickOperationStep(tick, operation, step);
}

// Matches a callable, so the refused call has to be wrapped in a lambda. Both the exception type
// and a part of its text must fit.
auto Refuses(const std::string& message) {
    return ThrowsMessage<InvalidOperationException>(HasSubstr(message));
}

int32_t CoinsOf(const IModel& model) {
    return Cast<TestPlayerModel>(model).Coins;
}

// OnChange must be set before a name changes, as calling an empty std::function throws. It runs in
// the middle of the action that renames the player, which the nesting test makes use of.
struct NameListener : IPlayerModelClientListenerCore {
    void OnPlayerNameChanged(const Nullable<std::string>&) override { OnChange(); }
    std::function<void()> OnChange;
};

TEST(JournalPositionTest, RefusesPositionsThatDoNotExist) {
    EXPECT_THROW(At(-1, 0), ArgumentOutOfRangeException);
    // Operation and step both end at 32767; a step that would pass the limit is refused and does
    // not carry over into the operation.
    EXPECT_THAT([] { At(0, 32768); }, ThrowsMessage<ArgumentOutOfRangeException>(HasSubstr("operation too large")));
    EXPECT_THAT([] { At(0, 0, 32767).AfterStep(); }, ThrowsMessage<ArgumentException>(HasSubstr("step too large")));
    // AfterTick accepts only positions in operation 0, and AfterAction only those in a later
    // operation.
    EXPECT_THAT([] { At(3, 1).AfterTick(); }, Refuses("needs to be a tick step"));
    EXPECT_THAT([] { At(3, 0).AfterAction(); }, Refuses("need to be an action step"));
    // The action with index 0 is operation 1, so the place after it is operation 2.
    EXPECT_EQ(JournalPosition::AfterAction(3, 0).ToString(), "<Tick=3 Op=2 Step=0>");
    // The tick outweighs the rest: the very last position of tick 1 still comes before the start
    // of tick 2.
    EXPECT_LT(At(1, 32767, 32767), At(2, 0));
}

TEST(Crc8Test, MatchesTheStandardCheckValue) {
    // The leading dash lies outside the range read, so a wrong offset would change the result. The
    // nine digits are the usual check input for a CRC.
    const std::vector<uint8_t> digits{'-', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(Crc8::ComputeCrc8(digits, 1, 9, Crc8::Polynomial::SMBus), 0xF4);
    EXPECT_EQ(Crc8::ComputeCrc8({}, Crc8::Polynomial::SMBus), 0);
    // Offset 2 plus 9 bytes makes 11, one more than the vector holds.
    EXPECT_THROW(Crc8::ComputeCrc8(digits, 2, 9, Crc8::Polynomial::SMBus), ArgumentOutOfRangeException);
}

TEST(StateChecksumTest, CoversTransientMembersAndNotThoseMarkedNoChecksum) {
    const auto player = TestPlayerModel::Create();
    const uint32_t original = ChecksumOf(*player);

    // Neither of these two members counts towards the checksum, while IsDeveloper below does.
    player->IsBanned = true;
    player->SearchVersion = 7;
    EXPECT_EQ(ChecksumOf(*player), original);
    player->IsDeveloper = true;
    EXPECT_NE(ChecksumOf(*player), original);

    FlatIOBuffer buffer;
    JournalChecksumHelper(true).ComputeChecksum(buffer, *player);
    EXPECT_EQ(buffer.Contents()[0], 15) << "a model is hashed as its own type, without a type code";
    // The buffer still holds the bytes of the call before, so finding it empty shows that a
    // disabled helper clears it as well as returning 0.
    EXPECT_EQ(JournalChecksumHelper(false).ComputeChecksum(buffer, *player), 0);
    EXPECT_TRUE(buffer.IsEmpty());
}

TEST(StateChecksumTest, NoPartOfADifferenceShowsAHiddenMember) {
    const auto client = TestPlayerModel::Create();
    const auto server = TestPlayerModel::Create();
    // Each side gets a secret in a different member, so the difference has to deal with a hidden
    // value on the client and one on the server.
    client->PushNotifications.SetFirebaseMessagingToken("phone", "secret of the phone");
    server->FirebaseMessagingTokensLegacy = {"old secret"};
    FlatIOBuffer clientBytes;
    FlatIOBuffer serverBytes;
    JournalUtil::ComputeChecksum(clientBytes, *client);
    JournalUtil::ComputeChecksum(serverBytes, *server);

    CapturedLog log;
    ChecksumUtil::PrintDifference(log.Channel(), {"Client", *client, clientBytes.Contents()},
                                  {"Server", *server, serverBytes.Contents()});
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_TRUE(log.Contains("#1 = <hidden>"));
    // Only the values are hidden; the device name that serves as key still appears in the report.
    EXPECT_TRUE(log.Contains("\"phone\""));
}

class LeaderJournalTest : public Test {
protected:
    // This is the place just after tick 10, so a test can stage an action at once. At operation 0
    // the journal refuses actions until a tick has run.
    void SetUp() override { journal.Setup(player, At(10, 1)); }
    VantActionResult AddCoins(int32_t amount) { return journal.StageAction(MakeShared<TestAddCoins>(amount)); }

    CapturedLog log;
    Shared<TestPlayerModel> player = TestPlayerModel::Create();
    // Declared after the log and the player, because its constructor needs the log's channel and
    // it is destroyed before both.
    ModelJournal::Leader journal{log.Channel(), /*enableConsistencyChecks=*/true, /*computeChecksums=*/true};
};

TEST_F(LeaderJournalTest, WalksEveryStepOfTicksAndActionsIncludingRefusedOnes) {
    // Two extra steps make a tick of three, numbered 0 to 2.
    player->ExtraStepsPerTick = 2;
    journal.StageTick();
    EXPECT_EQ(AddCoins(5), VantActionResult::Success);
    // A refused action still takes up an operation: the tick and two actions end at operation 3,
    // although the coins stay at 5.
    EXPECT_EQ(AddCoins(-6), NotEnoughTestCoins);
    EXPECT_EQ(journal.StagedPosition(), At(11, 3));

    std::vector<std::tuple<JournalPosition, int32_t, bool>> steps;
    // The walk may begin inside a tick. It then yields the steps that are left, 1 and 2, while
    // NumStepsTotal still tells the full 3.
    JournalWalker walker = journal.WalkJournal(At(11, 0, 1));
    while (walker.MoveNext())
        steps.emplace_back(walker.PositionBefore(), walker.NumStepsTotal(), bool(walker.Action()));
    EXPECT_THAT(steps, ElementsAre(FieldsAre(At(11, 0, 1), 3, false), FieldsAre(At(11, 0, 2), 3, false),
                                   FieldsAre(At(11, 1), 1, true), FieldsAre(At(11, 2), 1, true)));
    EXPECT_FALSE(walker.MoveNext());

    // Staging anything makes an existing walker unusable, even one that has reached its end.
    journal.StageTick();
    EXPECT_THAT([&] { walker.MoveNext(); }, Refuses("journal was modified during walk"));
}

TEST_F(LeaderJournalTest, CommitsUpToAnOperationsEndAndRefusesOtherPositions) {
    player->ExtraStepsPerTick = 1;
    // SetUp took its checkpoint before the extra step was set. Without a second Setup the replay
    // would start from a model whose tick has fewer steps than the staged one.
    journal.Setup(player, At(10, 1));
    journal.StageTick();
    AddCoins(5);
    AddCoins(2);

    // The tick has two steps, and this position lies between them; a commit may end only where an
    // operation ends.
    EXPECT_THAT([&] { journal.Commit(At(11, 0, 1)); }, Refuses("partial commit"));
    EXPECT_THAT([&] { journal.Commit(At(11, 4)); }, Refuses("farther into the future than staged"));
    // The end of a one-step action can be written as its operation with step 1, which means the
    // same as the start of operation 2. Only the first 5 coins reach the checkpoint; the staged
    // player keeps all 7.
    journal.Commit(At(11, 1, 1));
    EXPECT_EQ(CoinsOf(*journal.CheckpointModel()), 5);
    EXPECT_EQ(player->Coins, 7);
    EXPECT_THAT([&] { journal.Commit(At(11, 1)); }, Refuses("before CheckpointPosition"));
    EXPECT_THAT([&] { journal.Rollback(At(11, 1)); }, Refuses("cannot rever beyond the Checkpoint"));
    EXPECT_THAT([&] { journal.Rollback(At(12, 0)); }, Refuses("cannot revert into the future"));
    // A position past the staged end gives null here, where Commit and Rollback throw.
    EXPECT_EQ(journal.TryCopyModelAtPosition(At(11, 3, 1)), nullptr);

    journal.Commit(journal.StagedPosition());
    // The second commit has nothing left to replay and must leave the checkpoint and its checksum
    // as they are.
    journal.Commit(journal.StagedPosition());
    EXPECT_EQ(journal.CheckpointChecksum(), ChecksumOf(*player));
    EXPECT_EQ(ChecksumOf(*journal.CheckpointModel()), ChecksumOf(*player));
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(LeaderJournalTest, RollsBackSilentlyAndKeepsTheListenersEvenAfterACommit) {
    int32_t numChanges = 0;
    NameListener listener;
    listener.OnChange = [&] { ++numChanges; };
    player->ClientListenerCore = &listener;

    AddCoins(1);
    // Moves the checkpoint forward, so the rollback below starts from a model that the journal has
    // made itself and not from the one given to Setup.
    journal.Commit(journal.StagedPosition());
    journal.StageAction(MakeShared<PlayerChangeName>("Kept"));
    const JournalPosition kept = journal.StagedPosition();
    const uint32_t keptChecksum = journal.StagedChecksum();
    journal.StageTick();
    AddCoins(10);

    journal.Rollback(kept);
    EXPECT_EQ(journal.StagedPosition(), kept);
    EXPECT_EQ(journal.StagedChecksum(), keptChecksum);
    EXPECT_EQ(ChecksumOf(journal.StagedModel()), keptChecksum);
    // The rename belongs to the kept part, yet the listener must not hear of it a second time when
    // the state is restored.
    EXPECT_EQ(numChanges, 1);

    // The listener has to be attached again after the rollback, or this rename would go uncounted.
    journal.StageAction(MakeShared<PlayerChangeName>("Again"));
    EXPECT_EQ(numChanges, 2);
}

TEST_F(LeaderJournalTest, RefusesNestedOperationsAndStaysUsable) {
    NameListener listener;
    player->ClientListenerCore = &listener;
    const auto rename = [&] { journal.StageAction(MakeShared<PlayerChangeName>("New")); };

    // The listener runs inside PlayerChangeName, so staging from it is a nested operation. The
    // refusal travels out through the rename that caused it.
    listener.OnChange = [&] { AddCoins(1); };
    EXPECT_THAT(rename, Refuses("within another action (PlayerChangeName"));
    listener.OnChange = [&] { journal.StageTick(); };
    EXPECT_THAT(rename, Refuses("Trying to execute tick 10 within another action"));

    // A failed rename leaves no operation behind, and the journal no longer believes an action is
    // running, so the next one is accepted.
    EXPECT_EQ(journal.StagedPosition(), At(10, 1));
    EXPECT_EQ(AddCoins(1), VantActionResult::Success);

    journal.Setup(player, At(10, 0));
    EXPECT_THAT([&] { AddCoins(1); }, Refuses("Trying to execute action before Tick() has been executed"));
}

TEST_F(LeaderJournalTest, RefusesOperationsInsideATick) {
    struct Intruder : ModelJournalListenerBase {
        Intruder() : ModelJournalListenerBase("Intruder", LogChannel::Empty()) {}
        // Called while the journal still counts the tick as running, which makes whatever Intrude
        // stages a nested operation.
        void AfterTick(int32_t, VantActionResult) override { Intrude(); }
        std::function<void()> Intrude;
    };
    const auto intruder = MakeShared<Intruder>();
    journal.AddListener(intruder);

    intruder->Intrude = [&] { journal.StageTick(); };
    EXPECT_THAT([&] { journal.StageTick(); }, Refuses("Trying to execute tick 11 when already exeuting tick 11"));
    intruder->Intrude = [&] { AddCoins(1); };
    // The outer tick is now 12: tick 11 had already been staged when the listener threw, and the
    // exception does not take it back.
    EXPECT_THAT([&] { journal.StageTick(); }, Refuses("} when already exeuting tick 12"));
}

TEST_F(LeaderJournalTest, ChangesHistoryAtBothEnds) {
    AddCoins(1);
    // The callback runs on the checkpoint and on the staged model. Each is changed in place, so
    // the checkpoint gets the ban but not the staged coin.
    journal.ModifyHistoryInPlace([](JournalPosition, IModel& model) { Cast<TestPlayerModel>(model).IsBanned = true; });

    EXPECT_TRUE(player->IsBanned);
    EXPECT_TRUE(journal.CheckpointModel().As<TestPlayerModel>()->IsBanned);
    EXPECT_EQ(CoinsOf(*journal.CheckpointModel()), 0);
}

TEST_F(LeaderJournalTest, LogsAReplayThatDivergesOnCommit) {
    journal.StageAction(MakeShared<TestNonDeterministicAction>());
    // Commit runs the action again on the checkpoint, gets another result than the staged one and
    // logs it.
    journal.Commit(journal.StagedPosition());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("TestPlayerModel Journal timeline has diverged at Action "
                                                    "TestNonDeterministicAction on <Tick=10 Op=1 Step=0>")));
    log.Clear();

    // The tick is deterministic; it is reported because the staged player and the checkpoint still
    // differ from the action before.
    journal.StageTick();
    journal.Commit(journal.StagedPosition());
    EXPECT_THAT(log.Errors(),
                ElementsAre(HasSubstr("changed outside a Tick or Action"), HasSubstr("diverged at Tick")));
}

TEST_F(LeaderJournalTest, ComputesChecksumsOnDemandAtAnyPosition) {
    ModelJournal::Leader lazy(log.Channel(), false, /*computeChecksums=*/false);
    lazy.Setup(player, At(0, 1));
    // Entry i is the checksum after i actions, which belongs to position At(0, i + 1).
    std::vector<uint32_t> checksums{ChecksumOf(*player)};
    for (int32_t amount : {1, 2}) {
        lazy.StageAction(MakeShared<TestAddCoins>(amount));
        checksums.push_back(ChecksumOf(*player));
    }
    // Zero stands for a checksum that has not been computed.
    EXPECT_EQ(lazy.StagedChecksum(), 0);

    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(lazy.ForceComputeChecksum(At(0, i + 1)), checksums.at(i));
    EXPECT_EQ(lazy.CheckpointChecksum(), checksums[0]);
    JournalWalker walker = lazy.WalkJournal(At(0, 1));
    // The forced checksums are kept with their steps, so a later walk finds them.
    walker.MoveNext();
    EXPECT_EQ(walker.ComputedChecksumAfter(), checksums[1]);
    EXPECT_THAT(log.Lines(), IsEmpty());

    // The staged position already has a checksum, so computing it again exposes a change made
    // outside an operation.
    ++player->Coins;
    lazy.ForceComputeChecksum(lazy.StagedPosition());
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("stage model checksum has changed")));
}

TEST_F(LeaderJournalTest, RecordsTheLatestOperationsInATimelineHistory) {
    const auto history = MakeShared<TimelineHistory>();
    journal.AddListener(MakeShared<TimelineHistoryListener>(log.Channel(), history));
    journal.Setup(player, At(0, 1));
    // Ticks 1 to 200 fill the buffer, and the action after them pushes out the oldest entry, so
    // the first one left is tick 2.
    for (size_t i = 0; i < TimelineHistory::HistoryBufferSize; ++i) journal.StageTick();
    AddCoins(3);

    EXPECT_EQ(history->Entries().front().Name, "TestPlayerModel tick 2");
    const TimelineEntry* entry = history->GetByName("TestAddCoins");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->BeforeState, history->GetByName("TestPlayerModel tick 200")->AfterState);
    // The entry carries its own resolver, so its state can be read back without the journal.
    EXPECT_EQ(CoinsOf(*JournalUtil::Deserialize(player->Type(), entry->AfterState, entry->Resolver, 1)), 3);
}

/// A leader runs a tick of two steps and two actions; each test gives the follower its own account of them.
class FollowerJournalTest : public Test {
protected:
    // Leaves four checksums in sums: 0 and 1 after the two steps of the tick, 2 after the first
    // action and 3 after the second.
    FollowerJournalTest() {
        const auto leading = TestPlayerModel::Create();
        // Both models need the same number of steps before Setup, or the follower's replay could
        // not match the leader's.
        leading->ExtraStepsPerTick = player->ExtraStepsPerTick = 1;
        ModelJournal::Leader leader(log.Channel(), false, true);
        leader.Setup(leading, At(0, 0));
        leader.StageTick();
        leader.StageAction(first);
        leader.StageAction(second);
        for (JournalWalker walker = leader.WalkJournal(At(0, 0)); walker.MoveNext();) {
            sums.push_back(walker.ComputedChecksumAfter());
        }

        journal.AddListener(MakeShared<JournalModelCommitChecker>(log.Channel()));
        journal.Setup(player, At(0, 0));
    }

    // Takes one checksum for each step of the tick and one for each action; a zero among them is
    // not compared.
    void Follow(const std::vector<uint32_t>& ofTick, uint32_t ofFirst, uint32_t ofSecond) {
        journal.StageTick(ofTick);
        journal.StageAction(first, {&ofFirst, 1});
        journal.StageAction(second, {&ofSecond, 1});
    }

    CapturedLog log;
    Shared<TestPlayerModel> player = TestPlayerModel::Create();
    Shared<const ModelAction> first = MakeShared<TestAddCoins>(1);
    Shared<const ModelAction> second = MakeShared<TestAddCoins>(2);
    std::vector<uint32_t> sums;
    ModelJournal::Follower journal{log.Channel()};
};

TEST_F(FollowerJournalTest, CommitsInPartsAndSkipsChecksumsThatWereNotComputed) {
    Follow({0, 0}, sums[2], sums[3]);
    EXPECT_EQ(journal.ExpectedStagedChecksum(), sums[3]);

    // The tick fills two entries of sums, so the state at the start of operation n, for 1 to 3,
    // has checksum sums[n].
    for (int32_t operation = 1; operation <= 3; ++operation) {
        EXPECT_FALSE(journal.Commit(At(0, operation)).HasConflict);
        EXPECT_EQ(journal.CheckpointChecksum(), sums.at(operation));
        EXPECT_EQ(ChecksumOf(*journal.CheckpointModel()), sums.at(operation));
    }
}

TEST_F(FollowerJournalTest, FindsTheFirstConflictingStepAndCommitsOnlyWhenToldTo) {
    // Both actions carry a wrong checksum, but the result describes the first one only.
    Follow({sums[0], sums[1]}, 123, 456);

    const CommitResult result = journal.Commit(journal.StagedPosition());
    EXPECT_TRUE(result.HasConflict);
    EXPECT_FALSE(result.HasCheckpointDrift);
    EXPECT_EQ(result.ConflictAfterPosition, At(0, 1));
    EXPECT_EQ(result.ConflictAction, first);
    EXPECT_EQ(result.ExpectedChecksum, 123);
    EXPECT_EQ(result.ActualChecksum, sums[2]);
    EXPECT_EQ(JournalUtil::HashState(result.ChecksumSerializedBefore), sums[1]);
    EXPECT_EQ(JournalUtil::HashState(result.ChecksumSerializedAfter), sums[2]);
    // A conflict leaves the checkpoint where it was, so the same operations can be committed again
    // below.
    EXPECT_EQ(journal.CheckpointPosition(), At(0, 0));

    EXPECT_THROW(journal.Commit(At(0, 3), ConflictResolutionMode(2)), NotImplementedException);
    // This mode still reports the conflict but moves the checkpoint on, to the follower's own
    // result of 1 + 2 coins.
    EXPECT_TRUE(journal.Commit(At(0, 3), ConflictResolutionMode::ContinueEvenIfConflicts).HasConflict);
    EXPECT_EQ(CoinsOf(*journal.CheckpointModel()), 3);
}

TEST_F(FollowerJournalTest, ATickWithAnotherNumberOfStepsConflicts) {
    // One checksum for a tick of two steps: the first step agrees, and the second has nothing to
    // be compared with.
    journal.StageTick(std::vector{sums[0]});
    CommitResult result = journal.Commit(journal.StagedPosition());
    EXPECT_THAT(std::tie(result.StepName, result.ConflictAfterPosition), FieldsAre("end", At(0, 0, 1)));

    // The failed commit left the checkpoint at the start, so the tick can be taken back and staged
    // anew with other checksums.
    journal.Rollback(At(0, 0));
    // The zero skips the second step, so the conflict is the third checksum, for a step that the
    // tick never takes.
    journal.StageTick(std::vector<uint32_t>{sums[0], 0, 789});
    result = journal.Commit(journal.StagedPosition());
    EXPECT_THAT(std::tie(result.StepName, result.ConflictAfterPosition), FieldsAre("past_end", At(0, 0, 2)));
}

TEST_F(FollowerJournalTest, ReportsAChangeToItsOwnModelAsDrift) {
    Follow({sums[0], sums[1]}, sums[2], sums[3]);
    // Changes the staged model only. The replay from the checkpoint still agrees with the leader's
    // checksums, which is what tells drift from an ordinary conflict.
    player->PlayerLevel = 9;

    const CommitResult result = journal.Commit(journal.StagedPosition());
    EXPECT_TRUE(result.HasConflict && result.HasCheckpointDrift);
    // The position is not that of a staged operation, as these end at operation 3; callers must
    // not look it up in the journal.
    EXPECT_EQ(result.ConflictAfterPosition, At(0, 9999));
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("does not match a re-executed"), HasSubstr("PlayerLevel"))));
}

} // namespace
} // namespace Vantor
