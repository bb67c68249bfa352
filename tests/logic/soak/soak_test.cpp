/*
 * Runs generated player actions through both sides of a session and demands that the sides stay
 * equal, that the seed fixes the outcome, and that a planted difference is found. The registry
 * tests pin the codes and flags of the action kinds. The dry-run test joins the two: it hooks into
 * the end of the soak's sessions, where the player models hold varied state to try the kinds on.
 */
#include "tests/support/soak/soak.h"

#include <gmock/gmock.h>

#include "logic/actions/debug/player_debug_actions.h"
#include "logic/actions/social/survey_actions.h"
#include "sdk/model/actions/model_action_repository.h"
#include "sdk/model/model_util.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/logic/sample_game.h"
#include "tests/support/soak/action_dealer.h"
#include "tests/support/soak/replayed_session.h"

namespace GameLogic {
namespace {

TEST(Soak, AShortRunIsCleanUnderTheConsistencyCheckers) {
    const SoakReport report = RunSoak({.Seed = 1, .NumActions = 600, .EnableConsistencyChecks = true});
    EXPECT_EQ(report.Failure, "");
    EXPECT_GT(report.NumSessions, 1);
    EXPECT_GT(report.NumSucceeded, 200);
}

TEST(Soak, TheSeedAloneDecidesTheChecksum) {
    const auto checksumOf = [](uint64_t seed) { return RunSoak({.Seed = seed, .NumActions = 100}).Checksum; };
    // Seed 2 runs again after seed 3, so state that one run leaves behind for the next would show
    // up as a changed checksum.
    const uint32_t first = checksumOf(2);
    EXPECT_NE(checksumOf(3), first);
    EXPECT_EQ(checksumOf(2), first);
}

TEST(Soak, ADifferenceBetweenTheSidesIsFoundAndShown) {
    SampleGame game;
    const Shared<IModel> copy = VantSerializationUtil::CloneModel(game.Player(), &game.Config());
    game.Player().GetRuntimeData()->CopyResolversTo(*copy);
    ReplayedSession session(copy.ShareAs<IPlayerModelBase>(), LogChannel::Empty(), /*enableConsistencyChecks=*/false);

    // Behind the journal's back, and so on the client only.
    SurveyReady().Execute(const_cast<PlayerModel&>(session.Player()), /*commit=*/true);
    // The message names the action whose replay exposed the difference, not the one that caused
    // it: ReadyCount is 1 on the client because of the survey action, which the journal never saw.
    session.Execute(MakeShared<ChangePlayerLevelTo>(3));
    EXPECT_THAT([&] { session.Flush(); },
                testing::ThrowsMessage<Divergence>(testing::AllOf(testing::HasSubstr("ChangePlayerLevelTo"),
                                                                  testing::HasSubstr("ReadyCount = 1 vs 0"))));
}

TEST(AllActions, AreRegisteredWithTheirIssuers) {
    StartGameLogic();
    std::vector<int32_t> synchronized;
    std::vector<int32_t> unsynchronized;
    for (const TypeInfo* kind : AllActionKinds()) {
        const ModelActionSpec& spec = ModelActionRepository::Instance().SpecFromType.At(kind);
        const int32_t code = spec.TypeCode;
        // The flags are compared whole, so a kind with another value joins neither list. The lists
        // keep the order of AllActionKinds, and ElementsAre checks that order too.
        if (spec.ExecuteFlags == ModelActionExecuteFlags::FollowerSynchronized) synchronized.push_back(code);
        if (spec.ExecuteFlags == ModelActionExecuteFlags::FollowerUnsynchronized) unsynchronized.push_back(code);

        // Independent of how an action is issued: 7112 and 8201 are for developers and still
        // appear in the lists below, while 20202 lies past 20039 and is not.
        const bool isForDevelopers =
            (code >= 20000 && code <= 20039) || (code >= 8200 && code <= 8202) || code == 1900 || code == 7112;
        EXPECT_EQ(spec.HasCustomAttribute<DevelopmentOnlyAction>(), isForDevelopers) << kind->Name;
    }
    EXPECT_EQ(AllActionKinds().size(), 154U);
    EXPECT_THAT(synchronized, testing::ElementsAre(7000, 7003, 7061, 7110, 7111, 7112, 20202, 20203, 20205));
    EXPECT_THAT(unsynchronized,
                testing::ElementsAre(7010, 7030, 7040, 7050, 7051, 7100, 7101, 7103, 8100, 8101, 8201, 20204));
}

TEST(AllActions, ADryRunChangesAndReportsNothing) {
    Dice dice(1);
    const auto dryRunEveryKind = [&](PlayerModel& player) {
        const auto bytes = [&] {
            return VantSerialized<IPlayerModelBase>(player, VantSerializationFlags::IncludeAll, nullptr);
        };
        const auto before = bytes();
        const auto handler = std::exchange(player.AnalyticsEventHandler,
                                           PlayerAnalyticsEventHandler([](const auto&, const PlayerEventBase& event) {
                                               ADD_FAILURE() << "A dry run reported " << DynamicTypeOf(event).Name;
                                           }));

        for (const TypeInfo* kind : AllActionKinds()) {
            const DealtAction dealt = DealAction(*kind, player, dice);
            try {
                ModelUtil::DryRunAction(player, *dealt.Action);
            } catch (const std::exception& error) {
                // A throw is accepted just for an action that was dealt malformed. Control then
                // still reaches the comparison, so a refused action must leave the model untouched
                // as well.
                EXPECT_TRUE(dealt.IsMalformed) << kind->Name << ": " << error.what();
            }
            ASSERT_TRUE(bytes() == before) << kind->Name;
        }
        player.AnalyticsEventHandler = handler;
    };
    EXPECT_EQ(RunSoak({.Seed = 4, .NumActions = 1000, .OnSessionEnded = dryRunEveryKind}).Failure, "");
}

} // namespace
} // namespace GameLogic
