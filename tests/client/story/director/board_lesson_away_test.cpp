// A lesson whose hand points at the board's items, and which ends only with what lies on the board, stays the board's:
// every way off the board takes its hand away, and it comes back with the hand once the player is on that board again.
#include "client/board/controller/engine_board_controller.h"
#include "client/map/characters/map_character_controller.h"
#include "client/story/dialogue_runner.h"
#include "client/story/director.h"
#include "client/story/director/director_event_groups.h"
#include "client/story/tutorial/tutorial_hand_controller.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/skeleton/skeleton.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/actions/debug/event_debug_actions.h"
#include "logic/actions/operations/level_operations.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/statistics.h"
#include "logic/player/story/story_element_info.h"
#include "logic/player/wallet/wallet.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

constexpr const char* DusterLine = "QuessaAndVinthaDustRemoverTutorial";

class BoardLessonAwayTest : public BoardTest {
protected:
    /// A duster beside a log under cobwebs, and a goal on the estate that the to-do list leads to; with `atTheFair`,
    /// a regular of the fair, which has begun. `change` changes the player further.
    void StartWithTheDustersLesson(bool atTheFair = false, const std::function<void(PlayerModel&)>& change = {}) {
        StartOnBoard(
            {{{0, 0}, ItemType::DustRemover_01}, {{1, 0}, ItemType::Wood_01, ItemVisibility::PartiallyVisible}},
            [atTheFair, change](PlayerModel& player) {
                player.ProgressState->ForgetDirectorEventGroup(DCGroupId::QuessaAndVinthaDustRemoverTutorial);
                player.ProgressState->AddVisibleHotspot(HotspotId::DrivewayRemoveTrash1);
                if (atTheFair) player.ProgressState->SetCurrentPlayerLevel(FairLevel);
                if (change) change(player);
            });
        if (atTheFair) {
            // The test's clock starts on a Monday at midnight, and the fair opens at four.
            Restart(Vantor::VantDuration::FromHours(4) + Vantor::VantDuration::FromMinutes(1));
            SeeTheStartsOfRunningEvents();
            DeclineTheExtensionsOfEndedEvents();
            SkipTime(Vantor::VantDuration::FromSeconds(2));
            EnterGarage();
        }
        ASSERT_TRUE(StepUntil([this] { return DragsTheDuster(); }, 5)) << "the lesson's hand is shown";
    }

    static constexpr int32_t FairLevel = 3;

    QString HandPlays() const {
        const TrackEntry* entry = Find<Skeleton>("TutorialHand")->CurrentEntry(0);
        return entry && entry->Animation ? entry->Animation->Name : QString();
    }

    bool DragsTheDuster() const {
        const TutorialHandController& hand = *TutorialHandController::Instance();
        return hand.Mode() == HandMode::DragItem && hand.IsInstructing() &&
               hand.DragTargets().first.first == ItemType::DustRemover_01 && HandPlays() == "Drag";
    }

    static bool SaysTheDustersLine() {
        const DialogueRunner& runner = *DialogueRunner::Instance();
        return runner.IsDialogueShown() && runner.StepToPlayback() &&
               runner.StepToPlayback()->StoryDefinitionId == StoryDefinitionId::FromString(DusterLine);
    }

    /// The to-do list's Go on the estate's goal.
    void GoToTheGoal() {
        Advance(0.3);
        Click("ToDo");
        ASSERT_TRUE(StepUntil([] {
            const MenuController& menus = *MenuController::Instance();
            return menus.OpenMenuTag() == MenuTags::dailyTodoPopupMenuTag && !menus.IsInTransition();
        }));
        QQuickItem* row = FindObject("ToDoMergeGoalRow", Search::Active);
        ASSERT_NE(row, nullptr);
        Click(FindChild(row, "ToDoGo"));
    }

    /// The to-do list's Play on the fair's first task, which leads to the fair's board.
    void PlayTheFairsTask() {
        Advance(0.3);
        Click("ToDo");
        ASSERT_TRUE(StepUntil([] {
            const MenuController& menus = *MenuController::Instance();
            return menus.OpenMenuTag() == MenuTags::dailyTodoPopupMenuTag && !menus.IsInTransition();
        }));
        Click("ToDoTaskAction");
    }

    /// Long past the moment at which a paused hand comes back, nothing of the lesson is on the estate.
    void ExpectNothingOfTheLessonOnTheEstate() {
        ASSERT_TRUE(StepUntil([this] {
            return !EngineBoardController::Instance()->BoardIsVisible() && !IsActive(Find("ScreenTransition"));
        }));
        for (int frame = 0; frame < 4 * 60; ++frame) {
            Step();
            if (HandPlays() != "Hidden") {
                ADD_FAILURE() << "the hand plays '" << HandPlays().toStdString() << "' " << frame / 60.0 << " s on";
                break;
            }
            if (SaysTheDustersLine()) {
                ADD_FAILURE() << "the duster's line is up " << frame / 60.0 << " s on";
                break;
            }
        }
        EXPECT_FALSE(DirectorEventGroups::IsCompleted(DCGroupId::QuessaAndVinthaDustRemoverTutorial));
    }
};

TEST_F(BoardLessonAwayTest, EveryWayOffTheBoardTakesTheHandAwayAndTheBoardBringsItBack) {
    StartWithTheDustersLesson();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Home", [this] { LeaveBoard(); }},
        {"Go from the to-do list", [this] { GoToTheGoal(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        leave();
        ExpectNothingOfTheLessonOnTheEstate();
        if (HasFatalFailure()) return;

        EnterGarage();
        EXPECT_TRUE(StepUntil([this] { return DragsTheDuster(); }, 3)) << "the hand is back on the board";
        EXPECT_TRUE(StepUntil(SaysTheDustersLine, 3)) << "and its line with it";
    }
}

// The fair's board holds no duster: there the lesson shows nothing and waits, for it is the garage's, and it comes back
// there.
TEST_F(BoardLessonAwayTest, OnAnotherBoardTheLessonWaitsForItsOwnBoard) {
    StartWithTheDustersLesson(true);
    const MergeBoardId garage = EngineBoardController::Instance()->CurrentBoard()->GetBoardIdentifier();
    PlayTheFairsTask();
    ASSERT_TRUE(StepUntil([&] {
        const EngineBoardController& view = *EngineBoardController::Instance();
        return view.VisualStatus() == MenuStatus::Visible && view.CurrentBoard()->GetBoardIdentifier() != garage;
    }));
    Advance(TutorialHandController::ResumeDelay + 2);
    EXPECT_EQ(HandPlays(), "Hidden");
    EXPECT_FALSE(SaysTheDustersLine());
    EXPECT_FALSE(DirectorEventGroups::IsCompleted(DCGroupId::QuessaAndVinthaDustRemoverTutorial));
    // Nor does a line read there bring it back, as it would on the garage.
    DialogueRunner& runner = *DialogueRunner::Instance();
    const StoryElementInfo& line =
        Player().Config().StoryElements[StoryDefinitionId::FromString("PromptToMergeExperienceInsteadOfCollecting1")];
    runner.StartPlaybackOf(line, 0);
    const auto saysIt = [&] { return runner.IsDialogueShown() && runner.StepToPlayback() == &line; };
    ASSERT_TRUE(StepUntil(saysIt));
    for (int tap = 0; tap < 5 && saysIt(); ++tap) {
        Advance(0.8);
        if (saysIt()) Click("CompactBanner");
    }
    ASSERT_FALSE(saysIt());
    Advance(TutorialHandController::ResumeDelay + 1);
    EXPECT_FALSE(SaysTheDustersLine()) << "the duster's line is up on the fair's board";

    LeaveBoard();
    EnterGarage();
    EXPECT_TRUE(StepUntil([this] { return DragsTheDuster(); }, 3)) << "the hand is back on the garage";
    EXPECT_TRUE(StepUntil(SaysTheDustersLine, 3)) << "and its line with it";
}

// The stars' prompt comes over the duster's line when a small star lands on the board; once the player has read it,
// the duster's line is back beside its hand, which never stays alone.
TEST_F(BoardLessonAwayTest, TheDustersLineComesBackAfterALineThatCameOverIt) {
    constexpr const char* StarsLine = "PromptToMergeExperienceInsteadOfCollecting2";
    StartWithTheDustersLesson(false, [](PlayerModel& player) {
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::PromptToMergeExperienceInsteadOfCollecting2);
        player.Statistics->IncreaseCollectedLevel1ExperienceAmount();
        player.Statistics->IncreaseCollectedLevel1ExperienceAmount();
    });
    ASSERT_TRUE(StepUntil(SaysTheDustersLine, 3));

    ASSERT_TRUE(Execute(AddItemToBoardDebug(MergeBoardId::Garage, {2, 0}, ItemType::Experience_01,
                                            ItemVisibility::Visible, false))
                    .IsSuccess());
    const DialogueRunner& runner = *DialogueRunner::Instance();
    const auto saysTheStarsLine = [&] {
        return runner.IsDialogueShown() &&
               runner.StepToPlayback()->StoryDefinitionId == StoryDefinitionId::FromString(StarsLine);
    };
    ASSERT_TRUE(StepUntil(saysTheStarsLine, 3)) << "the stars' line comes";
    for (int tap = 0; tap < 5 && saysTheStarsLine(); ++tap) {
        Advance(0.8);
        if (saysTheStarsLine()) Click("CompactBanner");
    }
    ASSERT_FALSE(saysTheStarsLine());
    EXPECT_TRUE(StepUntil([this] { return SaysTheDustersLine() && DragsTheDuster(); }, 3))
        << "the duster's line is back with its hand";
    EXPECT_TRUE(DirectorEventGroups::IsCompleted(DCGroupId::PromptToMergeExperienceInsteadOfCollecting2));
}

// Once the fair is over, its board is gone and the view holds no board at all: the duster was never used, so the
// lesson still waits for the garage.
TEST_F(BoardLessonAwayTest, WithTheOtherBoardGoneTheLessonStillWaitsForItsOwn) {
    StartWithTheDustersLesson(true);
    const MergeBoardId garage = EngineBoardController::Instance()->CurrentBoard()->GetBoardIdentifier();
    PlayTheFairsTask();
    ASSERT_TRUE(StepUntil([&] {
        const EngineBoardController& view = *EngineBoardController::Instance();
        return view.VisualStatus() == MenuStatus::Visible && view.CurrentBoard()->GetBoardIdentifier() != garage;
    }));
    LeaveBoard();
    ASSERT_EQ(Execute(EndBoardEvent(EventId::FromString("StrawberryFair"))), Vantor::VantActionResult::Success);
    DeclineTheExtensionsOfEndedEvents();
    Advance(TutorialHandController::ResumeDelay + 2);
    ASSERT_EQ(EngineBoardController::Instance()->CurrentBoard(), nullptr) << "the view still holds the fair's board";
    // Whatever changes next on the estate has the story judge its lessons again.
    Director::NotifyAboutChange();
    Advance(1);
    EXPECT_FALSE(DirectorEventGroups::IsCompleted(DCGroupId::QuessaAndVinthaDustRemoverTutorial));
    EXPECT_EQ(HandPlays(), "Hidden");

    EnterGarage();
    EXPECT_TRUE(StepUntil([this] { return DragsTheDuster(); }, 3)) << "the hand is back on the garage";
}

// Once the duster's item is freed, the hand goes on to the dusty item nearest to the duster of those whose drag leaves
// the lesson's line in sight: the nearest here lies in the row that the banner half covers, where the hand lay over
// the speaker's name and the line. Without such an item the hand takes the nearest after all.
TEST_F(BoardLessonAwayTest, TheDustersHandGoesOnToADustyItemThatLeavesItsLineInSight) {
    StartOnBoard({{{0, 5}, ItemType::DustRemover_01},
                  {{1, 5}, ItemType::Wood_01, ItemVisibility::PartiallyVisible},
                  {{1, 7}, ItemType::Flowerpot_01, ItemVisibility::PartiallyVisible},
                  {{3, 3}, ItemType::GardenGloves_01, ItemVisibility::PartiallyVisible}},
                 [](PlayerModel& player) {
                     player.ProgressState->ForgetDirectorEventGroup(DCGroupId::QuessaAndVinthaDustRemoverTutorial);
                 });
    ResizeWindow(1280, 720);
    ASSERT_TRUE(StepUntil([this] { return DragsTheDuster() && SaysTheDustersLine(); }, 5));
    TutorialHandController& hand = *TutorialHandController::Instance();
    const auto target = [&] { return hand.DragTargets().second.first; };
    ASSERT_EQ(target(), ItemType::Wood_01);
    ASSERT_TRUE(hand.DragHidesTheLine({0, 5}, {1, 7})) << "the flowerpot lies under the banner";
    ASSERT_FALSE(hand.DragHidesTheLine({0, 5}, {3, 3})) << "the gloves lie clear of it";

    Remove({1, 5});
    ASSERT_TRUE(
        Execute(AddItemToBoardDebug(MergeBoardId::Garage, {1, 5}, ItemType::Wood_02, ItemVisibility::Visible, false))
            .IsSuccess());
    EXPECT_TRUE(StepUntil([&] { return DragsTheDuster() && target() == ItemType::GardenGloves_01; }, 3))
        << "the hand goes on to the gloves, not to the nearer flowerpot";

    Remove({3, 3});
    Director::NotifyAboutChange();
    EXPECT_TRUE(StepUntil([&] { return DragsTheDuster() && target() == ItemType::Flowerpot_01; }, 3))
        << "with the gloves gone the flowerpot is left";
}

// The star that fills the level's bar on a board brings the hand at the level there, with its line in the banner, where
// Olvyn is not in sight; back on the house view, her bubble says it beside the hand.
using LevelHandOnTheBoardTest = BoardTest;

TEST_F(LevelHandOnTheBoardTest, TheStarThatFillsTheBarBringsTheHandAtTheLevelWithItsLine) {
    StartOnBoard({{{0, 0}, ItemType::Experience_01}}, [](PlayerModel& player) {
        player.ProgressState->SetCurrentPlayerLevel(1);
        player.Wallet->SetAmountOfExperience(9);
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::HighlightCanLevelUp);
    });
    const auto handAtTheLevel = [this] {
        const TutorialHandController& hand = *TutorialHandController::Instance();
        const TrackEntry* entry = Find<Skeleton>("TutorialHand")->CurrentEntry(0);
        return hand.IsInstructing() && entry && entry->Animation && entry->Animation->Name == "Tap" &&
               WorldRect(Find("Level")).Contains(WorldPosition(Find("TutorialHand")));
    };
    const auto saysItInTheBanner = [] {
        const DialogueRunner& runner = *DialogueRunner::Instance();
        return runner.IsDialogueShown() && runner.StepToPlayback() &&
               runner.StepToPlayback()->StoryDefinitionId == StoryDefinitionId::FromString("HighlightCanLevelUp");
    };
    const auto bubble = [] { return MapCharacterController::Singleton()->ForcedTextId().value_or("none"); };
    Advance(1.5);
    ASSERT_FALSE(handAtTheLevel());

    for (int tap = 0; tap < 3 && TypeAt({0, 0}) != ItemType::None; ++tap) {
        Tap({0, 0});
        Advance(0.5);
    }
    ASSERT_EQ(TypeAt({0, 0}), ItemType::None) << "the star is collected";
    ASSERT_TRUE(MasterFunctions::CanPlayerLevelUp(Player()));
    EXPECT_TRUE(StepUntil([&] { return handAtTheLevel() && saysItInTheBanner(); }, 4))
        << "the hand at the level and its line on the board";
    Advance(5);
    EXPECT_TRUE(handAtTheLevel());
    EXPECT_TRUE(saysItInTheBanner()) << "the line stays up beside the hand";

    LeaveBoard();
    EXPECT_TRUE(StepUntil(
        [&] { return handAtTheLevel() && !saysItInTheBanner() && bubble() == "DialogText_Olvyn_HighlightCanLevelUp"; },
        4))
        << "the hand and Olvyn's bubble on the house view";
}

} // namespace
} // namespace Client
