// A new player's story by pointer events alone, from the prologue on, as a player who follows the hand plays it.
#include "client/map/hotspots/hotspot_controller.h"
#include "client/story/dialogue_runner.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "logic/game_logic.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/connection/connection_types.h"
#include "tests/client/play/peer_play.h"
#include "tests/support/client/story_player.h"

namespace Client {
namespace {

using namespace GameLogic;

class StoryPlayThroughTest : public StoryPlayTest {
protected:
    /// The opening and the garage's tutorial, and on through the first three goals on the map to Kestin's first visit
    /// and the to-do list: the prologue, the three scenes on the estate, the barrel, the gloves and the merges that the
    /// hand shows, with a restart in the middle of them.
    void PlayToTheToDoList() {
        StartGame();
        PlayUntil(DCGroupId::GarageTutorialStep03);
        ASSERT_FALSE(HasFailure());

        Restart();
        PlayUntil(DCGroupId::GarageTutorialStep08);
        ASSERT_FALSE(HasFailure());

        // Back on the map the hand leads to the first goal, then to the saw and the second goal, and back for the
        // gloves.
        PlayUntil(DCGroupId::AnotherPairOfGlovesFound);
        ASSERT_FALSE(HasFailure());
        // No hand shows the third goal: the player finds it on the map, Kestin comes, and the hand shows the list.
        PlayUntil(DCGroupId::UnfoldToDoButton);
    }

    /// On from the list through the gate's goals, the first chest and the terms, until the mud by the gate gives up
    /// the stone planter and the story stands it in its slot on the lawn.
    void PlayToTheFirstDecoration() {
        PlayToTheToDoList();
        ASSERT_FALSE(HasFailure());
        PlayUntil(DCGroupId::SpringEvent2022Decoration07, 2000);
    }
};

TEST_F(StoryPlayThroughTest, ANewPlayerFollowsTheHandThroughTheGaragesTutorialAcrossARestart) {
    PlayToTheToDoList();
    ASSERT_FALSE(HasFailure());
    for (const DCGroupId group :
         {DCGroupId::FirstBoot, DCGroupId::GrannysHouse, DCGroupId::GateOpen, DCGroupId::VellmoorShowAndMoveToGarage,
          DCGroupId::StartGame, DCGroupId::GarageTutorialStep01, DCGroupId::GarageTutorialStep04,
          DCGroupId::FirstMergeGoalMenuOpen, DCGroupId::GetSaw_05, DCGroupId::GetRidOfTheLog,
          DCGroupId::AnotherPairOfGlovesNeeded_01, DCGroupId::KestinAppearsFirstTime})
        EXPECT_TRUE(Stored(group)) << ToString(group);
    for (const HotspotId goal :
         {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree, HotspotId::VellmoorStairsRemoveTrash})
        EXPECT_TRUE(HotspotController::Instance()->CheckIfHotspotHasBeenCompleted(goal)) << ToString(goal);
    EXPECT_EQ(Menus().OpenMenuTag(), MenuTags::dailyTodoPopupMenuTag);
}

TEST_F(StoryPlayThroughTest, ThePlayerGoesOnFromTheListToTheFirstDecorationOnTheMap) {
    PlayToTheFirstDecoration();
    ASSERT_FALSE(HasFailure());
    const DecorationId planter = DecorationId::FromString("Spring2022_Decoration_07");
    EXPECT_TRUE(HotspotController::Instance()->CheckIfHotspotHasBeenCompleted(HotspotId::DrivewayGateRemoveGroundDirt));
    EXPECT_TRUE(Stored(DCGroupId::DrivewayGateRemoveLongGrass));
    EXPECT_EQ(VantorClient::PlayerModel()->ProgressState->GetDecorationInSlot(0), planter) << "stored in its slot";
    EXPECT_TRUE(Engine::IsActive(Find("DecorationSpring2022_Decoration_071"))) << "and standing on the lawn";
    EXPECT_FALSE(DialogueRunner::Instance()->IsDialogueShown());
    Screenshot("story_first_decoration");
}

class OnlineStoryPlayThroughTest : public OnThePeer<StoryPlayThroughTest> {
protected:
    int Mismatches() {
        return _play.Peer().With([](PeerState& state) { return state.Accounts[0].Player.NumMismatches; });
    }
};

TEST_F(OnlineStoryPlayThroughTest, TheServerReplaysTheStorysPlayWithoutAMismatch) {
    PlayToTheFirstDecoration();
    ASSERT_FALSE(HasFailure());
    // The story's own records, the tutorial's pauses of the board, the goals, the prologue's end, the first chest, the
    // terms and the decoration's slot are replayed too.
    EXPECT_TRUE(StepUntil([this] {
        return _play.Peer().With([](PeerState& state) {
            const ProgressState& progress = *Cast<PlayerModel>(state.Accounts[0].Player.Model()).ProgressState;
            return progress.CheckIfDirectorEventGroupIsCompleted(DCGroupId::SpringEvent2022Decoration07) &&
                   progress.GetDecorationInSlot(0) == DecorationId::FromString("Spring2022_Decoration_07");
        });
    }));
    EXPECT_EQ(Mismatches(), 0);
    EXPECT_THAT(_play.Peer().With([](PeerState& state) { return state.Violations; }), testing::IsEmpty());
}

} // namespace
} // namespace Client
