// A new player's story by pointer events alone, from the prologue on, as a player who follows the hand plays it.
#include "logic/game_logic.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/connection/connection_types.h"
#include "tests/client/play/peer_play.h"
#include "tests/client/play/story_player.h"

namespace Client {
namespace {

using namespace GameLogic;

using StoryPlayThroughTest = StoryPlayTest;

// The opening and the garage's tutorial, and on through the first two goals on the map: the prologue, the three scenes
// on the estate, the barrel, the gloves and the merges that the hand shows, with a restart in the middle of them.
TEST_F(StoryPlayThroughTest, ANewPlayerFollowsTheHandThroughTheGaragesTutorialAcrossARestart) {
    StartGame();
    PlayUntil(DCGroupId::GarageTutorialStep03);
    ASSERT_FALSE(HasFailure());

    Restart();
    PlayUntil(DCGroupId::GarageTutorialStep08);
    ASSERT_FALSE(HasFailure());

    // Back on the map the hand leads to the first goal, then to the saw and the second goal, and back for the gloves.
    PlayUntil(DCGroupId::AnotherPairOfGlovesFound);
    for (const DCGroupId group :
         {DCGroupId::FirstBoot, DCGroupId::GrannysHouse, DCGroupId::GateOpen, DCGroupId::VellmoorShowAndMoveToGarage,
          DCGroupId::StartGame, DCGroupId::GarageTutorialStep01, DCGroupId::GarageTutorialStep04,
          DCGroupId::FirstMergeGoalMenuOpen, DCGroupId::GetSaw_05, DCGroupId::GetRidOfTheLog,
          DCGroupId::AnotherPairOfGlovesNeeded_01})
        EXPECT_TRUE(Stored(group)) << ToString(group);
}

class OnlineStoryPlayThroughTest : public OnThePeer<StoryPlayThroughTest> {
protected:
    int Mismatches() {
        return _play.Peer().With([](PeerState& state) { return state.Accounts[0].Player.NumMismatches; });
    }
};

TEST_F(OnlineStoryPlayThroughTest, TheServerReplaysTheStorysPlayWithoutAMismatch) {
    StartGame();
    PlayUntil(DCGroupId::GarageTutorialStep03);
    ASSERT_FALSE(HasFailure());
    Restart();
    PlayUntil(DCGroupId::GarageTutorialStep08);
    // The story's own records, the tutorial's pauses of the board and the prologue's end are replayed too.
    EXPECT_TRUE(StepUntil([this] {
        return _play.Peer().With([](PeerState& state) {
            return Cast<PlayerModel>(state.Accounts[0].Player.Model())
                .ProgressState->CheckIfDirectorEventGroupIsCompleted(DCGroupId::GarageTutorialStep08);
        });
    }));
    EXPECT_EQ(Mismatches(), 0);
    EXPECT_THAT(_play.Peer().With([](PeerState& state) { return state.Violations; }), testing::IsEmpty());
}

} // namespace
} // namespace Client
