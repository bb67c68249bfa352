/*
 * Calls the HUD's rules on a player model with no scene, and checks the to-do count and the story
 * event's texts that they derive from it. One test lets a scripted player make 40 moves, one
 * builds a small config by hand, and one takes an event board through its states.
 */
#include "client/ui/hud/hud_rules.h"

#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "tests/support/logic/sample_game.h"
#include "tests/support/logic/scripted_player.h"

namespace Client {
namespace {

using namespace GameLogic;

using HudRulesTest = SampleGameTest;

TEST_F(HudRulesTest, ToDoCounterRisesWhenAGoalCanBeCompleted) {
    ScriptedPlayer tidy(*this, ScriptedPlayer::Scope::BoardAndHotspots);
    int highest = 0;
    // Starts at 1, and highest at 0, so both checks at the end need a real reading: one move with
    // no goal open and one with at least one.
    int lowest = 1;
    for (int move = 0; move < 40; ++move) {
        tidy.Move();
        const HudRules::ToDoBadge badge = HudRules::ToDoBadgeOf(Player());
        EXPECT_FALSE(badge.HasUnseenEvent);
        highest = std::max(highest, badge.Goals);
        lowest = std::min(lowest, badge.Goals);
    }
    EXPECT_GT(highest, 0);
    EXPECT_EQ(lowest, 0);
}

TEST(HudRules, ToDoCounterCountsOnlyTheGoalsAndTheAreasThatCanBeDoneNow) {
    // None of them asks for anything: what counts is the type, and the level of an area.
    const struct {
        HotspotId Id;
        HotspotType Type;
        int32_t UnlockedAtLevel;
    } hotspots[] = {
        {HotspotId::DrivewayRemoveTrash1, HotspotType::MergeGoal, 0},
        {HotspotId::DrivewayRemoveTree, HotspotType::UnlockArea, 1},
        {HotspotId::DrivewayGateFirstHotspot, HotspotType::UnlockArea, 2},
        {HotspotId::DrivewayStatueFixMissingCan, HotspotType::EndOfContent, 0},
        {HotspotId::VellmoorStairsRemoveTrash, HotspotType::MergeGrid, 0},
    };
    TestGame game;
    for (const auto& [id, type, level] : hotspots) {
        HotspotDefinition hotspot;
        hotspot.Id = id;
        hotspot.Type = type;
        hotspot.UnlockedAtLevel = level;
        game.Config().HotspotDefinitions.Add(std::move(hotspot));
    }
    for (const auto& hotspot : hotspots) game.Player().ProgressState->AddVisibleHotspot(hotspot.Id);

    // The MergeGoal and the area for level 1 count. The area for level 2 is out of the new
    // player's reach, and the EndOfContent and MergeGrid entries do not count.
    EXPECT_EQ(HudRules::ToDoBadgeOf(game.Player()).Goals, 2);
}

TEST_F(HudRulesTest, StoryEventHasTextsOnlyWhileItRunsOrItsRewardsWait) {
    ProgressState& progress = *Player().ProgressState;
    progress.StartNewEventBoard(MergeBoardId::LegacyEventOrrith, Player().CurrentTime() + VantDuration::FromHours(1));
    // Started but not yet generated: there are no texts at all, rather than empty ones.
    EXPECT_FALSE(HudRules::StoryEventTextsOf(Player()));

    progress.EventBoardIsGenerated();
    EXPECT_NE(HudRules::StoryEventTextsOf(Player()).value().TimeLeft, "");
    EXPECT_EQ(HudRules::StoryEventTextsOf(Player()).value().Level, "1");

    progress.ShouldCollectEventBoardReward();
    EXPECT_EQ(HudRules::StoryEventTextsOf(Player()).value().TimeLeft, "");

    // Returns the event to its running state, so the empty text that follows comes from the end
    // time being now and not from the waiting reward.
    progress.EventBoardIsGenerated();
    progress.SetNewEventEndtime(Player().CurrentTime());
    EXPECT_EQ(HudRules::StoryEventTextsOf(Player()).value().TimeLeft, "");
}

} // namespace
} // namespace Client
