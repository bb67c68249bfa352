/*
 * Breaks the rules of a deterministic model on purpose and checks that the client journal's debug
 * checkers name the broken rule in the log. Each test builds a journal around the fixture's one
 * player, stages a tick or action, and matches the captured errors and the warning that lists
 * differing members. The tests run once with journal checksums and once without, and the expected
 * reports are the same both times.
 */
#include <gmock/gmock.h>

#include "sdk/model/actions/account_actions.h"
#include "sdk/model/client/client_player_model_journal.h"
#include "sdk/serialization/table.h"
#include "tests/support/model/test_player_model.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using namespace testing;

// Execute is const, so the counter has to be mutable to break the rule at all. As a serialized
// member it makes the action's bytes differ after a run, while the model stays untouched.
struct SelfChangingAction final : PlayerActionCore<TestPlayerModel> {
    mutable int32_t TimesRun = 0;

    VantActionResult Execute(TestPlayerModel&, bool) const override {
        ++TimesRun;
        return VantActionResult::Success;
    }
};
VANT_CLASS(SelfChangingAction, "Tests", Base(PlayerActionBase), TypeCode(9101), Member(1, TimesRun));

/// Can be told to break the rules in ways that only a model can.
struct UnrulyModel final : TestPlayerModel {
    bool ForgetsCoinsWhenRead = false;
    bool TicksUnpredictably = false;

    // Registered as the OnDeserialized hook, so it runs on a copy read from bytes and not on the
    // original, which keeps its coins.
    void OnRead() {
        if (ForgetsCoinsWhenRead) Coins = 0;
    }
    void GameTick(IChecksumContext&) override {
        // The counter is static so that a rerun on a copy of the model gets the next number. A
        // member would be copied along with the state and give the same level again.
        static int32_t numTicks = 0;
        if (TicksUnpredictably) PlayerLevel = ++numTicks;
    }
};
// Both flags are serialized, so a copy made by a checker misbehaves just as the player does.
VANT_CLASS(UnrulyModel, "Tests",
    Base(TestPlayerModel), TypeCode(9100),
    Member(200, ForgetsCoinsWhenRead),
    Member(201, TicksUnpredictably),
    OnDeserialized(OnRead));

VANT_USE_TYPES([](TypeList& types) {
    RegisterTestModelTypes(types);
    types.Add<SelfChangingAction, UnrulyModel>();
});

/// The parameter says whether the journal computes checksums, and so has a serialized state to lend.
class ConsistencyCheckersTest : public TestWithParam<bool> {
protected:
    // Each call makes a new journal around the same player, so whatever a test changed on the
    // player before the call belongs to the starting state.
    ClientPlayerModelJournal Start() { return {log.Channel(), player, 1, nullptr, true, GetParam()}; }

    std::string StateDifference() const {
        for (const std::string& line : log.Warnings()) {
            if (line.starts_with("State difference")) return line;
        }
        return {};
    }

    CapturedLog log;
    Shared<UnrulyModel> player = TestPlayerModel::Create<UnrulyModel>();
};
INSTANTIATE_TEST_SUITE_P(WithAndWithoutChecksums, ConsistencyCheckersTest, Bool());

TEST_P(ConsistencyCheckersTest, AChangeOutsideAnActionIsReportedOnceWithItsMember) {
    auto journal = Start();
    // The name lies outside the checksummed state, so this change passes in silence.
    player->PlayerName = "Not checksummed";
    journal.StageTick();
    EXPECT_THAT(log.Lines(), IsEmpty());

    player->Coins = 41;
    journal.StageTick();
    // The checker turns itself off after its first report, so this second change adds no error and
    // the difference still reads 0 vs 41.
    player->Coins = 42;
    journal.StageAction(MakeShared<TestAddCoins>(1));

    EXPECT_THAT(log.Errors(), ElementsAre("UnrulyModel has been modified outside of Ticks/Actions!"));
    EXPECT_THAT(StateDifference(),
                AllOf(HasSubstr("(Original vs Modified)"), HasSubstr("Coins = 0 vs 41"), Not(HasSubstr("PlayerName"))));
    EXPECT_TRUE(log.Contains("Further error reports from JournalModelOutsideModificationChecker disabled"));
}

TEST_P(ConsistencyCheckersTest, OperationsDuringAPauseAreNotTakenForOutsideChanges) {
    auto journal = Start();
    // The second round is the one that tells: the coin added while paused must not look like an
    // outside change once the checkers resume.
    for (const bool isPaused : {true, false}) {
        for (const auto& checker : journal.DebugCheckers()) checker->SetIsPaused(isPaused);
        journal.StageAction(MakeShared<TestAddCoins>(1));
    }
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_P(ConsistencyCheckersTest, ANonDeterministicActionIsReportedWithItsMember) {
    Start().StageAction(MakeShared<TestNonDeterministicAction>());

    EXPECT_THAT(log.Errors(),
                ElementsAre(StartsWith("Re-executing UnrulyModel operation TestNonDeterministicAction: ")));
    EXPECT_THAT(StateDifference(), AllOf(HasSubstr("(Original vs Rerun)"), HasSubstr("Coins = ")));
}

TEST_P(ConsistencyCheckersTest, ANonDeterministicTickIsReported) {
    player->TicksUnpredictably = true;
    Start().StageTick();

    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("operation UnrulyModel tick 1 did not produce deterministic")));
    // The static counter runs on from one parameter run to the next, so only the member is matched
    // and not its values.
    EXPECT_THAT(StateDifference(), HasSubstr("PlayerLevel = "));
}

TEST_P(ConsistencyCheckersTest, AStateThatDoesNotReadBackIsReported) {
    player->ForgetsCoinsWhenRead = true;
    Start().StageAction(MakeShared<TestAddCoins>(5));

    EXPECT_THAT(log.Errors(), ElementsAre("Failed TestAddCoins clone consistency check for UnrulyModel"));
    // The staged model has 5 coins; its copy lost them on being read back.
    EXPECT_THAT(StateDifference(), HasSubstr("Coins = 5 vs 0"));
}

TEST_P(ConsistencyCheckersTest, AnActionThatChangesItselfIsReported) {
    Start().StageAction(MakeShared<SelfChangingAction>());

    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(StartsWith("Action SelfChangingAction mutated internal state"),
                                                HasSubstr("TimesRun = 0 vs"))));
}

TEST_P(ConsistencyCheckersTest, HistoryChangesAndUnsynchronizedActionsMayNotTouchChecksummedState) {
    auto journal = Start();
    // IsBanned is not part of the checksummed state, so a server action may set it here without a
    // report.
    journal.ExecuteUnsynchronizedServerActionBlock([&] { journal.StageAction(MakeShared<PlayerSetIsBanned>(true)); });
    EXPECT_THAT(log.Lines(), IsEmpty());

    journal.ExecuteUnsynchronizedServerActionBlock([&] { journal.StageAction(MakeShared<TestAddCoins>(1)); });
    // A second journal takes the player as it now is, with the extra coin, so only the level
    // change from 1 to 2 is held against it.
    Start().ModifyHistoryInPlace([](JournalPosition, IModel& model) { ++Cast<TestPlayerModel>(model).PlayerLevel; });

    EXPECT_THAT(log.Errors(),
                ElementsAre(AllOf(HasSubstr("in ExecuteServerActionBlock. ExecuteServerActionBlock may only modify"),
                                  HasSubstr("Coins = 0 vs 1")),
                            AllOf(HasSubstr("in ModifyHistory. "), HasSubstr("PlayerLevel = 1 vs 2"))));
}

TEST_P(ConsistencyCheckersTest, ACheckpointThatIsNotWhatWasRecordedIsReported) {
    auto journal = Start();
    // The journal's checkpoint lacks this coin, so replaying the tick on commit cannot reach the
    // recorded checksum.
    ++player->Coins;
    journal.StageTick();
    // Without this the run that computes no checksums would have nothing recorded to compare with.
    journal.ForceComputeChecksum(journal.StagedPosition());
    journal.Commit(journal.StagedPosition());

    // Contains, because the change outside an operation may be reported by other checkers too.
    EXPECT_THAT(log.Errors(), Contains(StartsWith("AfterCommit(). UnrulyModel Journal checksum is not correct")));
}

} // namespace
} // namespace Vantor
