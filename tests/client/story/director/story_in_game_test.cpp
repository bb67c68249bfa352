// A new player's story in the real game: the prologue, then the first scene on the estate with the HUD put away,
// both on their own, and the garage's first step once the player is there.
#include "client/account/account_popups.h"
#include "client/account/rating/rating_popups.h"
#include "client/account/terms/terms_popups.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/map/characters/map_character_controller.h"
#include "client/map/characters/speech_bubble_follower.h"
#include "client/map/characters/speech_bubble_manager.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/map/hotspots/hotspot_marker.h"
#include "client/story/dialogue_runner.h"
#include "client/story/director.h"
#include "client/story/director/director_event_groups.h"
#include "client/story/tutorial/tutorial_hand_controller.h"
#include "client/tasks_inbox/merge_goals/merge_goals_popup.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/ui/hud/hud_popups.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/label.h"
#include "engine/skeleton/skeleton.h"
#include "logic/actions/board/drag_actions.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_identity.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/story/story_element_info.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/features/localization/localization_language.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

class StoryInGameTest : public GameTest {
protected:
    StoryInGameTest() { TellsTheStory = true; }

    static bool Stored(DCGroupId group) {
        return VantorClient::PlayerModel()->ProgressState->CheckIfDirectorEventGroupIsCompleted(group);
    }
    static const StoryElementInfo* Playing() { return DialogueRunner::Instance()->StepToPlayback(); }
    static bool Shows(const char* scene) {
        const DialogueRunner& runner = *DialogueRunner::Instance();
        return runner.IsDialogueShown() && runner.StepToPlayback() &&
               runner.StepToPlayback()->StoryDefinitionId == StoryDefinitionId::FromString(scene);
    }

    /// Taps each line of the scene until it is over; the next may have begun by then.
    void TapThrough(const char* scene) {
        DialogueRunner& runner = *DialogueRunner::Instance();
        for (int line = 0; line < 20 && Shows(scene); ++line) {
            Click(runner.CurrentMode() == DialogMode::GenericDialog ? "DialogueTextBox" : "CompactBanner");
            Advance(0.5);
        }
        EXPECT_FALSE(Shows(scene));
    }

    /// After the prologue, and before the first scene, a new player is asked to accept the terms.
    void AcceptTheTerms() {
        ASSERT_TRUE(
            StepUntil([] { return MenuController::Instance()->OpenMenuTag() == MenuTags::acceptTermsMenuTag; }));
        EXPECT_FALSE(Playing()) << "no scene begins behind the terms";
        Advance(0.5);
        Click("AcceptTerms");
        ASSERT_TRUE(StepUntil([] { return DirectorEventGroups::IsCompleted(DCGroupId::TOSVersion2); }));
    }

    /// The hand taps the garage's button from its left edge and lies to the left of it, where it leaves the word
    /// "Garage" in sight: from the right it would lie over the label at the button's foot.
    void ExpectTheHandClearOfTheGaragesLabel() const {
        const QQuickItem& hand = *Find("TutorialHand");
        const QQuickItem& button = *Find("Garage");
        const QQuickItem& label = *Find("GarageLabel");
        const QPointF tip = hand.mapToScene(QPointF(hand.width() / 2, hand.height() / 2));
        EXPECT_TRUE(button.contains(button.mapFromScene(tip))) << "the tap is on the button";
        EXPECT_TRUE(TutorialHandController::Instance()->IsMirrored());
        EXPECT_LT(tip.x(), label.mapToScene(QPointF(label.width() / 4, 0)).x()) << "the finger is left of the word";
    }
};

TEST_F(StoryInGameTest, TheProloguesEndLetsTheFirstSceneBeginAndTheGroupsOnlyEndWhenTheirDialoguesDo) {
    StartGame();
    Advance(1);
    ASSERT_TRUE(IsActive(Find("SlideShow")));
    EXPECT_EQ(DirectorEventGroups::Find(DCGroupId::FirstBoot)->state, DirectorGroupState::Running);
    EXPECT_FALSE(Stored(DCGroupId::FirstBoot));

    Click("SlideSkip");
    Advance(2);
    EXPECT_TRUE(Stored(DCGroupId::FirstBoot));
    AcceptTheTerms();
    Advance(1);
    EXPECT_EQ(DirectorEventGroups::Find(DCGroupId::GrannysHouse)->state, DirectorGroupState::Running);
    ASSERT_TRUE(Playing());
    EXPECT_EQ(Playing()->StoryDefinitionId, StoryDefinitionId::FromString("MapFirstView"));
    EXPECT_FALSE(Stored(DCGroupId::GrannysHouse));

    // A restart in the middle of the scene plays it again, and not the prologue.
    Restart();
    Advance(1);
    EXPECT_FALSE(IsActive(Find("SlideShow")));
    ASSERT_TRUE(Playing());
    EXPECT_EQ(Playing()->StoryDefinitionId, StoryDefinitionId::FromString("MapFirstView"));
    EXPECT_TRUE(DirectorEventGroups::IsCompleted(DCGroupId::FirstBoot));
}

// After the prologue, and at a start before the terms are accepted, nothing under the terms takes a tap, neither in the
// moment before they open nor once they are up: in that moment the garage's button took a new player to the board, and
// the shop that the diamonds' counter opened came back over the house as the terms were accepted.
TEST_F(StoryInGameTest, NothingUnderTheTermsTakesATapWhileTheyWaitToOpen) {
    const auto tap = [this](const char* button) {
        ASSERT_FALSE(MenuController::Instance()->HasMenuOpen()) << "the terms come a moment later";
        Click(WorldRect(Find(button)).Center());
    };
    const auto acceptAndExpectTheFirstScene = [this] {
        ASSERT_TRUE(StepUntil([] {
            return MenuController::Instance()->OpenMenuTag() == MenuTags::acceptTermsMenuTag &&
                   !MenuController::Instance()->IsInTransition();
        }));
        for (const char* button : {"Garage", "Diamonds"}) Click(WorldRect(Find(button)).Center());
        AcceptTheTerms();
        Advance(1);
        EXPECT_EQ(MenuController::Instance()->OpenMenuTag().value_or("none"), "none");
        EXPECT_FALSE(Director::Instance()->Boards().BoardIsVisible({}));
        EXPECT_TRUE(StepUntil([] { return Shows("MapFirstView"); }));
    };
    StartGame();
    Advance(1);
    Click("SlideSkip");
    ASSERT_TRUE(StepUntil([this] { return Stored(DCGroupId::FirstBoot) && !IsActive(Find("SlideShow")); }));
    tap("Diamonds");
    acceptAndExpectTheFirstScene();

    RestartWith([](PlayerModel& player) {
        player.PlayerIdentity->SetTOSAcceptance(TOSAcceptance::NotShownYet, player.CurrentTime());
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::TOSVersion2);
    });
    tap("Garage");
    acceptAndExpectTheFirstScene();
}

TEST_F(StoryInGameTest, TheOpeningsScenesLeadByTapsToTheGarageAndItsFirstMerge) {
    StartGame();
    Advance(1);
    Click("SlideSkip");
    AcceptTheTerms();
    for (const char* scene : {"MapFirstView", "MapGateOpen", "MapFromVellmoorToGarage"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(StepUntil([scene] { return Shows(scene); }));
        TapThrough(scene);
    }
    ASSERT_TRUE(StepUntil([] { return TutorialHandController::Instance()->Mode() == HandMode::TapUiElement; }));
    Advance(2);
    EXPECT_TRUE(Stored(DCGroupId::StartGame));
    ExpectTheHandClearOfTheGaragesLabel();

    // A change of language before the garage is opened rebuilds the game, and the hand shows the garage again.
    Click("Settings");
    Advance(1);
    Click("Language");
    Advance(1);
    Click("Language_2");
    ASSERT_TRUE(StepUntil([] { return VantorClient::ActiveLanguage()->LanguageId.ToString() == "de"; }, 30));
    ASSERT_TRUE(ReachMainScene());
    // The player goes on in the settings, and closes them.
    ASSERT_TRUE(StepUntil([] {
        return MenuController::Instance()->OpenMenuTag() == MenuTags::settingsPopupMenuTag &&
               !MenuController::Instance()->IsInTransition();
    }));
    ASSERT_TRUE(CloseAPopup());
    ASSERT_TRUE(StepUntil([] { return TutorialHandController::Instance()->Mode() == HandMode::TapUiElement; }));
    Advance(2);
    EXPECT_TRUE(IsActive(Find("TutorialHand")));
    EXPECT_TRUE(IsActive(Find("Garage")));
    ExpectTheHandClearOfTheGaragesLabel();
    // The story unfolds the to-do button only after Kestin's first visit, whether the HUD is laid out anew or a
    // board is shown.
    EXPECT_FALSE(IsActive(Find("ToDo")));

    Click("Garage");
    ASSERT_TRUE(StepUntil([] { return Shows("MergeIntroFirstMerge"); }));
    EXPECT_FALSE(IsActive(Find("ToDo")));
    Advance(1.5);
    EXPECT_EQ(TutorialHandController::Instance()->Mode(), HandMode::DragItem);
    EXPECT_EQ(DirectorEventGroups::Find(DCGroupId::GarageTutorialStep01)->directorEvents[0].state,
              DirectorEventState::Running);
}

TEST_F(StoryInGameTest, SkippingTheFirstSceneEndsTheOpeningsThreeGroupsAndLeadsToTheGarage) {
    StartGame();
    Advance(1);
    Click("SlideSkip");
    AcceptTheTerms();
    Advance(2);
    ASSERT_TRUE(Playing());
    ASSERT_TRUE(IsActive(Find("SkipButton")));

    Click("SkipButton");
    Advance(1);
    for (const DCGroupId group :
         {DCGroupId::GrannysHouse, DCGroupId::GateOpen, DCGroupId::VellmoorShowAndMoveToGarage}) {
        EXPECT_TRUE(Stored(group)) << ToString(group);
        EXPECT_TRUE(DirectorEventGroups::IsCompleted(group)) << ToString(group);
    }
    const auto current = Director::Instance()->Runner().CurrentEventGroupIds();
    EXPECT_FALSE(current.Contains(DCGroupId::GrannysHouse));
    EXPECT_TRUE(current.Contains(DCGroupId::GarageTutorialStep01));
    // The skipped scene's event never ended, so the skip itself brings the HUD back.
    EXPECT_TRUE(IsActive(Find("TitleBar")));
    EXPECT_TRUE(IsActive(Find("Garage")));
}

// A player past the opening, whose scenes are played by taps as a person would.
class SeenSceneTest : public StoryInGameTest {
protected:
    SeenSceneTest() { TellsTheStory = false; }
};

// The sign's scene waits for the merge goals to end its group; a scene tapped through to its last line is seen at
// once, and neither a quit before the merge goals open nor the next start plays it again.
TEST_F(SeenSceneTest, AStorySceneTappedToItsEndIsStoredAtOnceAndNeverPlaysAgain) {
    constexpr const char* scene = "DrivewayGateClearedVellmoorSign";
    StartGame();
    RestartWith([](PlayerModel& player) {
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::DrivewayGateClearedVellmoorSign);
    });
    HotspotController& hotspots = *HotspotController::Instance();
    Advance(1);
    for (const HotspotId goal : {HotspotId::DrivewayGateRemoveLongGrass, HotspotId::DrivewayGateRemoveFallenTree,
                                 HotspotId::DrivewayGateRemoveGroundDirt, HotspotId::DrivewayGateClearVellmoorSign})
        ASSERT_TRUE(hotspots.ForceCompleteHotspot(goal, false)) << static_cast<int32_t>(goal);
    ASSERT_TRUE(StepUntil([&] { return Shows(scene); }));
    TapThrough(scene);
    Advance(1);
    EXPECT_NE(MenuController::Instance()->OpenMenuTag(), MenuTags::mergeGoalsPopupMenuTag);
    EXPECT_TRUE(Stored(DCGroupId::DrivewayGateClearedVellmoorSign));

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Restart();
        EXPECT_FALSE(StepUntil([&] { return Shows(scene); }, 5)) << "the seen scene plays again";
    }
}

using LaterStoryInGameTest = GameTest;

// Cutting the long grass opens the fallen tree, whose hint Olvyn gives; the same goal brings Kestin to the gate, and
// the map drops a forced text whenever the characters that it shows change. The hint is the story's until its event
// ends.
TEST_F(LaterStoryInGameTest, OlvynKeepsTheNextGoalsHintWhenTheGoalThatOpenedItBringsKestin) {
    StartGame();
    RestartWith([](PlayerModel& player) {
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::DrivewayGateRemoveFallenTree);
    });
    const auto forced = [] { return MapCharacterController::Singleton()->ForcedTextId().value_or("none"); };
    const auto shown = [] {
        const MapCharacterEventDefinition* row =
            MapCharacterController::Singleton()->GetActiveMapCharacterEventDefinition(MapCharacterType::Kestin);
        return row ? row->ConfigKey.Value() : "nobody";
    };
    HotspotController& hotspots = *HotspotController::Instance();
    Advance(1);
    const std::string before = shown();
    ASSERT_TRUE(hotspots.ForceCompleteHotspot(HotspotId::DrivewayGateRemoveLongGrass, false));
    Advance(1);
    ASSERT_NE(shown(), before) << "the goal brought Kestin to the gate";
    EXPECT_EQ(forced(), "DialogText_Olvyn_DrivewayGateRemoveFallenTree");
    // Once the story has taken the hint back, another change of the characters does not bring it again.
    Director::Instance()->MapCharacters().ResetSpeechBubbleText();
    ASSERT_TRUE(hotspots.ForceCompleteHotspot(HotspotId::DrivewayGateRemoveFallenTree, false));
    Advance(1);
    EXPECT_EQ(forced(), "none");
}

// The fallen tree and the dirt open together and may be done in either order: with the dirt done first, the tree's
// completion opens the sign, and Olvyn does not speak of the dirt.
TEST_F(LaterStoryInGameTest, OlvynNeverHintsAtAGoalOfTheGateThatIsDoneAlready) {
    StartGame();
    RestartWith([](PlayerModel& player) {
        for (const DCGroupId hint : {DCGroupId::DrivewayGateRemoveFallenTree, DCGroupId::DrivewayGateRemoveGroundDirt,
                                     DCGroupId::DrivewayGateClearVellmoorSign})
            player.ProgressState->ForgetDirectorEventGroup(hint);
    });
    const auto forced = [] { return MapCharacterController::Singleton()->ForcedTextId().value_or("none"); };
    HotspotController& hotspots = *HotspotController::Instance();
    Advance(1);
    ASSERT_TRUE(hotspots.ForceCompleteHotspot(HotspotId::DrivewayGateRemoveLongGrass, false));
    Advance(2);
    EXPECT_EQ(forced(), "DialogText_Olvyn_DrivewayGateRemoveFallenTree");

    ASSERT_TRUE(hotspots.ForceCompleteHotspot(HotspotId::DrivewayGateRemoveGroundDirt, false));
    Advance(2);
    EXPECT_EQ(forced(), "DialogText_Olvyn_DrivewayGateRemoveFallenTree") << "the tree is still to be done";
    ASSERT_TRUE(hotspots.ForceCompleteHotspot(HotspotId::DrivewayGateRemoveFallenTree, false));
    Advance(2);
    ASSERT_TRUE(hotspots.IsHotspotVisible(HotspotId::DrivewayGateClearVellmoorSign));
    EXPECT_NE(forced(), "DialogText_Olvyn_DrivewayGateRemoveGroundDirt");
    EXPECT_EQ(forced(), Player().PlayerLevel() == 2 ? "DialogText_Olvyn_DrivewayGateClearVellmoorSign" : "none");
    EXPECT_TRUE(DirectorEventGroups::IsCompleted(DCGroupId::DrivewayGateRemoveGroundDirt));
}

TEST_F(LaterStoryInGameTest, TheTermsAndTheRatingQuestionEachEndTheirGroupWhenAnswered) {
    StartGame();
    const auto stored = [this](DCGroupId group) {
        return Player().ProgressState->CheckIfDirectorEventGroupIsCompleted(group);
    };
    const auto menus = [] { return MenuController::Instance(); };
    RestartWith([](PlayerModel& player) {
        player.PlayerIdentity->SetTOSAcceptance(TOSAcceptance::NotShownYet, player.CurrentTime());
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::TOSVersion2);
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::RemoteNotifications);
    });
    ASSERT_TRUE(StepUntil([&] { return menus()->OpenMenuTag() == MenuTags::acceptTermsMenuTag; }));
    Advance(0.5);
    Click("AcceptTerms");
    ASSERT_TRUE(StepUntil([&] { return stored(DCGroupId::TOSVersion2); }));
    EXPECT_FALSE(menus()->HasMenuOpen());
    // Push messages start once the terms are accepted; the group ends at the next change.
    Advance(1);
    EXPECT_EQ(DirectorEventGroups::Find(DCGroupId::RemoteNotifications)->state, DirectorGroupState::Running);
    EXPECT_TRUE(std::ranges::count(LogLines(), std::string("Push messaging initialized")));

    RestartWith([](PlayerModel& player) {
        player.ProgressState->SetCurrentPlayerLevel(6);
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::AskForReview1);
    });
    ASSERT_TRUE(StepUntil([&] { return menus()->OpenMenuTag() == MenuTags::ratingPopupMenuTag; }));
    Advance(0.5);
    EXPECT_FALSE(stored(DCGroupId::AskForReview1));
    Click("RatingBad");
    Advance(1);
    EXPECT_TRUE(stored(DCGroupId::AskForReview1));
    // A bad answer asks for feedback, which the story does not wait for.
    EXPECT_EQ(menus()->OpenMenuTag(), MenuTags::feedbackPopupMenuTag);
}

TEST_F(LaterStoryInGameTest, AfterTheRatingQuestionTheCodexIsShownWithItsSceneAndItsHandUntilItIsOpened) {
    StartGame();
    RestartWith([](PlayerModel& player) {
        player.ProgressState->SetCurrentPlayerLevel(6);
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::AskForReview1);
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::CodexIntro01);
    });
    SeeTheStartsOfRunningEvents();
    const auto menus = [] { return MenuController::Instance(); };
    ASSERT_TRUE(StepUntil([&] { return menus()->OpenMenuTag() == MenuTags::ratingPopupMenuTag; }));
    Advance(0.5);
    Click("RatingGood");

    // Its scene is one line on the map, which stays while the hand points at the codex.
    const DialogueRunner& dialogue = *DialogueRunner::Instance();
    ASSERT_TRUE(StepUntil([&] { return dialogue.IsDialogueShown(); }));
    ASSERT_TRUE(dialogue.StepToPlayback());
    EXPECT_EQ(dialogue.StepToPlayback()->StoryDefinitionId, StoryDefinitionId::FromString("CodexIntro01"));
    Advance(2);
    EXPECT_TRUE(dialogue.IsDialogueShown());
    EXPECT_EQ(TutorialHandController::Instance()->Mode(), HandMode::TapUiElement);
    EXPECT_TRUE(IsActive(Find("UIMask")));
    EXPECT_TRUE(IsActive(Find("Codex")));

    Click("Codex");
    ASSERT_TRUE(StepUntil([&] { return menus()->OpenMenuTag() == MenuTags::codexCombinedPopup; }));
    Advance(1);
    EXPECT_TRUE(Player().ProgressState->CheckIfDirectorEventGroupIsCompleted(DCGroupId::CodexIntro01));
    EXPECT_FALSE(dialogue.IsDialogueShown());
    EXPECT_FALSE(IsActive(Find("UIMask")));
}

// At level 1 with the stars for level 2, the hand points at the level in the top bar and, once that opens the
// level's popup, at the popup's button that collects the level.
TEST_F(LaterStoryInGameTest, TheLevelHintPointsAtTheCollectButtonInsideTheLevelPopupUntilTheLevelIsCollected) {
    StartGame();
    RestartWith([](PlayerModel& player) {
        player.ProgressState->SetCurrentPlayerLevel(1);
        player.Wallet->SetAmountOfExperience(100);
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::HighlightCanLevelUp);
    });
    SeeTheStartsOfRunningEvents();
    const TutorialHandController& hand = *TutorialHandController::Instance();
    const auto playing = [this] {
        const TrackEntry* entry = Find<Skeleton>("TutorialHand")->CurrentEntry(0);
        return entry && entry->Animation ? entry->Animation->Name : QString();
    };
    const auto handOn = [this](const char* name) {
        const Vector2 point = WorldPosition(Find("TutorialHand"));
        if (WorldRect(Find(name)).Contains(point)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the hand taps at " << point.x() << ", " << point.y();
    };
    const std::vector<DirectorEvent>& events =
        DirectorEventGroups::Find(DCGroupId::HighlightCanLevelUp)->directorEvents;
    Advance(1.5);
    EXPECT_EQ(events[0].state, DirectorEventState::Running);
    EXPECT_EQ(playing(), "Tap");
    EXPECT_TRUE(handOn("Level"));

    Click("Level");
    ASSERT_TRUE(
        StepUntil([] { return MenuController::Instance()->OpenMenuTag() == MenuTags::playerLevelPopupMenuTag; }));
    Advance(1.5);
    EXPECT_EQ(events[1].state, DirectorEventState::Running);
    EXPECT_EQ(hand.Mode(), HandMode::TapUiElement);
    EXPECT_EQ(playing(), "Tap");
    EXPECT_TRUE(handOn("LevelUp"));
    // The finger points below the button's word, and the hand hangs down from it: the word stays in sight.
    const QQuickItem* caption = Find("LevelUp")->property("label").value<QQuickItem*>();
    ASSERT_TRUE(caption);
    EXPECT_LT(WorldPosition(Find("TutorialHand")).y(), WorldRect(caption).Y) << "the hand covers the word";
    // Nor does the ring of its tap, which is all that moves there once the popup has settled: the word looks the same
    // in every phase of a tap. Its letters stand inside the label's line, which the font pads above and below. The
    // first picture after a pause draws the letters a little differently, so the tap's first phase is the measure.
    Advance(0.5);
    Screenshot();
    const QRectF line = caption->mapRectToScene(caption->boundingRect());
    const QRect word = line.adjusted(0, line.height() / 5, 0, -line.height() / 5).toAlignedRect();
    constexpr float Phase = 0.05f;
    Advance(Phase);
    const QImage first = Screenshot().copy(word);
    for (float shown = Phase; shown < 1.3f; shown += Phase) {
        Advance(Phase);
        EXPECT_EQ(Screenshot().copy(word), first) << "the tap runs over the word " << shown << " s later";
    }
    Screenshot("level_hint");

    // A reward's information covers the popup and takes the hand; closing it brings the popup back, and the hand.
    const auto levelPopupOnTop = [] {
        return MenuController::Instance()->OpenMenuTag() == MenuTags::playerLevelPopupMenuTag;
    };
    bool covered = false;
    for (const char* reward : {"LevelReward1", "LevelReward2", "LevelReward3", "LevelReward4"}) {
        if (!IsActive(Find(reward))) continue;
        Click(reward);
        Advance(1);
        if ((covered = MenuController::Instance()->HasMenuOpen() && !levelPopupOnTop())) break;
    }
    ASSERT_TRUE(covered) << "no reward of level 2 opens its information";
    ASSERT_TRUE(CloseAPopup());
    ASSERT_TRUE(StepUntil(levelPopupOnTop));
    Advance(1.5);
    EXPECT_EQ(events[1].state, DirectorEventState::Running);
    EXPECT_TRUE(hand.IsInstructing());
    EXPECT_EQ(playing(), "Tap");
    EXPECT_TRUE(handOn("LevelUp"));

    // Through the hand, where it taps.
    Click(WorldPosition(Find("TutorialHand")));
    Advance(1);
    EXPECT_EQ(Player().PlayerLevel(), 2);
    EXPECT_TRUE(Player().ProgressState->CheckIfDirectorEventGroupIsCompleted(DCGroupId::HighlightCanLevelUp));
    EXPECT_NE(playing(), "Tap");
}

// While the hand points at the level, Olvyn's bubble says why. The hint for the next goal, which the grass's completion
// brings meanwhile, waits: the only line on the screen would else speak of something else. It comes once the hand goes.
TEST_F(LaterStoryInGameTest, OlvynSpeaksOfTheLevelWhileTheHandPointsAtItAndOfTheNextGoalAfter) {
    StartGame();
    RestartWith([](PlayerModel& player) {
        player.ProgressState->SetCurrentPlayerLevel(1);
        player.Wallet->SetAmountOfExperience(100);
        for (const DCGroupId group : {DCGroupId::HighlightCanLevelUp, DCGroupId::DrivewayGateRemoveFallenTree})
            player.ProgressState->ForgetDirectorEventGroup(group);
    });
    const auto forced = [] { return MapCharacterController::Singleton()->ForcedTextId().value_or("none"); };
    Advance(1.5);
    ASSERT_EQ(TutorialHandController::Instance()->Mode(), HandMode::TapUiElement);
    EXPECT_EQ(forced(), "DialogText_Olvyn_HighlightCanLevelUp");

    ASSERT_TRUE(HotspotController::Instance()->ForceCompleteHotspot(HotspotId::DrivewayGateRemoveLongGrass, false));
    Advance(1);
    ASSERT_EQ(DirectorEventGroups::Find(DCGroupId::DrivewayGateRemoveFallenTree)->state, DirectorGroupState::Running);
    EXPECT_EQ(forced(), "DialogText_Olvyn_HighlightCanLevelUp") << "the hand still points at the level";

    Click("Level");
    ASSERT_TRUE(
        StepUntil([] { return MenuController::Instance()->OpenMenuTag() == MenuTags::playerLevelPopupMenuTag; }));
    Advance(0.5);
    EXPECT_EQ(forced(), "DialogText_Olvyn_DrivewayGateRemoveFallenTree");
}

// Olvyn's word on the to-do list comes back with its hand. The long grass's popup, which the player may open first,
// takes the goal's hint away when it closes, and the hand that then points at the list again says nothing else.
TEST_F(LaterStoryInGameTest, TheToDoButtonsHandComesBackWithItsLineAfterTheGoalsPopupAndBothEndAtTheList) {
    StartGame();
    RestartWith([](PlayerModel& player) {
        for (const DCGroupId group : {DCGroupId::UnfoldToDoButton, DCGroupId::DrivewayGateRemoveLongGrass})
            player.ProgressState->ForgetDirectorEventGroup(group);
    });
    SeeTheStartsOfRunningEvents();
    const auto forced = [] { return MapCharacterController::Singleton()->ForcedTextId().value_or("none"); };
    const auto opened = [](std::string_view tag) {
        return [tag] { return MenuController::Instance()->OpenMenuTag() == tag; };
    };
    const TutorialHandController& hand = *TutorialHandController::Instance();
    Advance(1.5);
    ASSERT_EQ(hand.Mode(), HandMode::TapUiElement);
    EXPECT_EQ(forced(), "DialogText_Olvyn_UnfoldToDoButton");

    ShowMergeGoalsPopupMenu(*MenuController::Instance(), HotspotId::DrivewayGateRemoveLongGrass);
    ASSERT_TRUE(StepUntil(opened(MenuTags::mergeGoalsPopupMenuTag)));
    Advance(0.5);
    ASSERT_EQ(forced(), "DialogText_Olvyn_DrivewayGateRemoveLongGrass");
    ASSERT_TRUE(CloseAPopup());
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
    Advance(1.5);
    EXPECT_EQ(hand.Mode(), HandMode::TapUiElement);
    EXPECT_EQ(forced(), "DialogText_Olvyn_UnfoldToDoButton") << "the hand is back, and its line with it";

    Click("ToDo");
    ASSERT_TRUE(StepUntil(opened(MenuTags::dailyTodoPopupMenuTag)));
    Advance(0.5);
    EXPECT_TRUE(DirectorEventGroups::IsCompleted(DCGroupId::UnfoldToDoButton));
    EXPECT_EQ(forced(), "none");
}

// The hand never stands without its line: Olvyn's bubble, which else goes after its time and comes back only after a
// pause, stays up as long as the hand shows, and a tap on Olvyn or on the bubble, which is not the step, leaves both.
TEST_F(LaterStoryInGameTest, TheToDoButtonsHandKeepsItsLineUpWhileItShowsThroughTapsOnOlvynAndHisBubble) {
    StartGame();
    RestartWith(
        [](PlayerModel& player) { player.ProgressState->ForgetDirectorEventGroup(DCGroupId::UnfoldToDoButton); });
    SeeTheStartsOfRunningEvents();
    MapCharacterController& characters = *MapCharacterController::Singleton();
    const auto lineShown = [&] {
        const SpeechBubbleFollower* bubble =
            SpeechBubbleManager::Singleton()->Find(MapCharacterController::SpeechBubbleId);
        if (characters.BubbleState() != SpeechBubbleState::Visible || !bubble || !IsActive(bubble)) return false;
        return RequireComponent<Label>(FindChild(bubble, "SpeechBubbleText"))->Text() ==
               u"Everything we can do right now is on our to-do list.";
    };
    ASSERT_TRUE(StepUntil(lineShown, 5));
    const TutorialHandController& hand = *TutorialHandController::Instance();
    ASSERT_TRUE(hand.IsInstructing());

    const auto stillShown = [&](const char* when, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Step();
            if (lineShown()) continue;
            ADD_FAILURE() << "the line went " << when << ", " << frame / 60.0 << " s on";
            return;
        }
    };
    stillShown("after its time", 16);
    const MapCharacterEvent* olvyn = characters.GetActiveMapCharacterEvent(MapCharacterType::Olvyn);
    ASSERT_NE(olvyn, nullptr);
    Click(ChildAt(olvyn->GameObject(), 1));
    stillShown("after a tap on Olvyn", 4);
    Click(SpeechBubbleManager::Singleton()->Find(MapCharacterController::SpeechBubbleId));
    stillShown("after a tap on the bubble", 12);
    EXPECT_TRUE(hand.IsInstructing());

    Click("ToDo");
    ASSERT_TRUE(StepUntil([] { return MenuController::Instance()->OpenMenuTag() == MenuTags::dailyTodoPopupMenuTag; }));
    Advance(0.5);
    EXPECT_FALSE(hand.IsInstructing());
    EXPECT_FALSE(characters.ForcedTextId().has_value()) << "the line has gone with its hand";
}

// The saw's step ends as the player leaves the board with the saw: its hand at the log's marker and its line in the
// banner go on until the log is cleared. A restart, which opens on the house view, and the rebuild that a language
// picked in the settings brings show both again, and a tap where the finger points opens the log's goal.
TEST_F(LaterStoryInGameTest, TheHandAtTheLogsMarkerAndTheSawsLineComeBackAfterARestartAndAfterANewLanguage) {
    StartGame();
    RestartWith([](PlayerModel& player) {
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::AnotherPairOfGlovesNeeded_01);
        player.ProgressState->AddCompletedHotspot(HotspotId::DrivewayRemoveTrash1);
        player.ProgressState->AddVisibleHotspot(HotspotId::DrivewayRemoveTree);
    });
    const auto menus = [] { return MenuController::Instance(); };
    const auto settled = [&] { return !menus()->IsInTransition() && menus()->HasMenuOpen(); };
    const auto expectTheWayToTheLog = [&](const char* when) {
        SCOPED_TRACE(when);
        const TutorialHandController& hand = *TutorialHandController::Instance();
        const QQuickItem& marker = *HotspotController::Instance()->GetHotspot(HotspotId::DrivewayRemoveTree)->Object();
        const auto pointsAtTheLog = [&] {
            return hand.Mode() == HandMode::TapUiElement && hand.IsInstructing() &&
                   Find<Skeleton>("TutorialHand")->CurrentEntry(0) &&
                   Find<Skeleton>("TutorialHand")->CurrentEntry(0)->Animation->Name == u"Tap" &&
                   (WorldPosition(Find("TutorialHand")) - WorldPosition(&marker)).length() < 150;
        };
        EXPECT_TRUE(StepUntil(pointsAtTheLog, 5)) << "the hand at the log's marker";
        const DialogueRunner& dialogue = *DialogueRunner::Instance();
        EXPECT_TRUE(dialogue.IsDialogueShown() && dialogue.StepToPlayback() &&
                    dialogue.StepToPlayback()->StoryDefinitionId == StoryDefinitionId::FromString("GetRidOfTheLog"))
            << "the saw's line";
    };
    expectTheWayToTheLog("after a restart");

    Click("Settings");
    ASSERT_TRUE(StepUntil(settled));
    Click("Language");
    ASSERT_TRUE(StepUntil(settled));
    Advance(0.5);
    Click("Language_2");
    ASSERT_TRUE(StepUntil([] { return VantorClient::PlayerModel() == nullptr; }, 30));
    ASSERT_TRUE(ReachMainScene());
    ASSERT_TRUE(StepUntil(settled));
    ASSERT_TRUE(CloseAPopup());
    ASSERT_TRUE(StepUntil([&] { return !menus()->HasMenuOpen(); }));
    expectTheWayToTheLog("after the rebuild in another language");

    Click(WorldPosition(Find("TutorialHand")));
    ASSERT_TRUE(StepUntil([&] { return menus()->OpenMenuTag() == MenuTags::mergeGoalsPopupMenuTag; }));
    EXPECT_EQ(GetCurrentlyShownHotspotId(), HotspotId::DrivewayRemoveTree);
    LocMan::UseLanguage(VantorClient::ActiveLanguage());
}

// A quit on the board once the saw is made, before the player has left it, leaves the log's step to come. The restart
// shows the way to the log all the same; the log's goal, done from its marker, ends the step unplayed, so that a saw
// made later for another goal brings back neither the saw's line on the board nor its banner on the house view, which
// nothing would take away and which would keep the HUD's buttons out of reach.
TEST_F(LaterStoryInGameTest, TheLogsStepCutShortByAQuitShowsTheWayToTheLogAndEndsWithTheLogsGoal) {
    StartGame();
    ASSERT_TRUE(Execute(AddItemToBoardDebug(MergeBoardId::Garage, {0, 0}, ItemType::GardenTools_04,
                                            ItemVisibility::Visible, false))
                    .IsSuccess());
    RestartWith([](PlayerModel& player) {
        for (const DCGroupId step : {DCGroupId::GetRidOfTheLog, DCGroupId::AnotherPairOfGlovesNeeded_01})
            player.ProgressState->ForgetDirectorEventGroup(step);
        player.ProgressState->AddCompletedHotspot(HotspotId::DrivewayRemoveTrash1);
        player.ProgressState->AddVisibleHotspot(HotspotId::DrivewayRemoveTree);
    });
    SeeTheStartsOfRunningEvents();
    const TutorialHandController& hand = *TutorialHandController::Instance();
    const DialogueRunner& dialogue = *DialogueRunner::Instance();
    const auto sawsLine = [&] {
        return dialogue.IsDialogueShown() && dialogue.StepToPlayback() &&
               dialogue.StepToPlayback()->StoryDefinitionId == StoryDefinitionId::FromString("GetRidOfTheLog");
    };
    const QQuickItem& marker = *HotspotController::Instance()->GetHotspot(HotspotId::DrivewayRemoveTree)->Object();
    EXPECT_TRUE(StepUntil(
        [&] {
            return hand.Mode() == HandMode::TapUiElement && hand.IsInstructing() &&
                   (WorldPosition(Find("TutorialHand")) - WorldPosition(&marker)).length() < 150;
        },
        5))
        << "the hand at the log's marker";
    EXPECT_TRUE(sawsLine());

    ASSERT_TRUE(HotspotController::Instance()->ForceCompleteHotspot(HotspotId::DrivewayRemoveTree, false));
    EXPECT_TRUE(StepUntil(
        [&] { return Player().ProgressState->CheckIfDirectorEventGroupIsCompleted(DCGroupId::GetRidOfTheLog); }));
    ASSERT_TRUE(StepUntil([&] { return !sawsLine(); }, 5));

    // The saw still lies on the board, as a second one made there would.
    ASSERT_TRUE(StepUntil([&] { return !MenuController::Instance()->HasMenuOpen(); }));
    Click("Garage");
    ASSERT_TRUE(StepUntil([] { return EngineBoardController::Instance()->BoardIsVisible({}); }));
    EXPECT_FALSE(StepUntil(sawsLine, 3)) << "the saw's line on the board";
    Click("Back");
    ASSERT_TRUE(StepUntil([] { return !EngineBoardController::Instance()->BoardIsVisible({}); }));
    EXPECT_FALSE(StepUntil(sawsLine, 3)) << "the saw's line on the house view";
    EXPECT_TRUE(IsActive(Find("Garage")));
}

// A scene in the full view hides the hand, which would else lie over its words; the to-do list's hand that the story
// shows again when a popup over the scene closes waits too, and comes back once the scene is over.
TEST_F(LaterStoryInGameTest, AHandThatTheStoryShowsDuringASceneInTheFullViewWaitsForTheScenesEnd) {
    StartGame();
    RestartWith(
        [](PlayerModel& player) { player.ProgressState->ForgetDirectorEventGroup(DCGroupId::UnfoldToDoButton); });
    SeeTheStartsOfRunningEvents();
    const auto tapping = [this] {
        const TrackEntry* entry = Find<Skeleton>("TutorialHand")->CurrentEntry(0);
        return entry && entry->Animation && entry->Animation->Name == "Tap";
    };
    DialogueRunner& dialogue = *DialogueRunner::Instance();
    Advance(1.5);
    ASSERT_TRUE(tapping());

    dialogue.StartPlaybackOf(Player().Config().StoryElements[StoryDefinitionId::FromString("SignCleared")], 0);
    ASSERT_TRUE(StepUntil([&] { return dialogue.IsDialogueShown(); }));
    Advance(1.5);
    EXPECT_FALSE(tapping());
    ShowMergeGoalsPopupMenu(*MenuController::Instance(), HotspotId::DrivewayRemoveTrash1);
    ASSERT_TRUE(
        StepUntil([] { return MenuController::Instance()->OpenMenuTag() == MenuTags::mergeGoalsPopupMenuTag; }));
    Advance(0.5);
    ASSERT_TRUE(CloseAPopup());
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
    Advance(1.5);
    ASSERT_TRUE(dialogue.IsDialogueShown());
    EXPECT_FALSE(tapping()) << "the hand lies over the scene";

    for (int line = 0; line < 5 && dialogue.IsDialogueShown(); ++line) {
        Click("DialogueTextBox");
        Advance(0.5);
    }
    ASSERT_FALSE(dialogue.IsDialogueShown());
    Advance(1.5);
    EXPECT_TRUE(tapping()) << "the hand is back at the to-do list's button";
}

// A scene in a banner that may be skipped hides the HUD as a full scene does: the hand at the to-do list's button, and
// Olvyn's line with it, wait for its end, also when the story shows them again meanwhile (after a popup over it).
TEST_F(LaterStoryInGameTest, AHandAndItsLineWaitForTheEndOfASceneInABannerThatHidesTheHud) {
    StartGame();
    RestartWith(
        [](PlayerModel& player) { player.ProgressState->ForgetDirectorEventGroup(DCGroupId::UnfoldToDoButton); });
    SeeTheStartsOfRunningEvents();
    const auto tapping = [this] {
        const TrackEntry* entry = Find<Skeleton>("TutorialHand")->CurrentEntry(0);
        return entry && entry->Animation && entry->Animation->Name == "Tap";
    };
    const auto lineShown = [] {
        return MapCharacterController::Singleton()->BubbleState() == SpeechBubbleState::Visible;
    };
    DialogueRunner& dialogue = *DialogueRunner::Instance();
    Advance(1.5);
    ASSERT_TRUE(tapping());

    dialogue.StartPlaybackOf(Player().Config().StoryElements[StoryDefinitionId::FromString("MapGateOpen")], 0);
    ASSERT_TRUE(StepUntil([&] { return dialogue.IsDialogueShown(); }));
    ASSERT_EQ(dialogue.CurrentMode(), DialogMode::CompactDialog);
    ASSERT_TRUE(dialogue.IsCutSceneShown()) << "the HUD makes way for the scene";
    Advance(1.5);
    EXPECT_FALSE(tapping()) << "the hand lies over the scene";
    EXPECT_FALSE(lineShown());
    ShowMergeGoalsPopupMenu(*MenuController::Instance(), HotspotId::DrivewayRemoveTrash1);
    ASSERT_TRUE(
        StepUntil([] { return MenuController::Instance()->OpenMenuTag() == MenuTags::mergeGoalsPopupMenuTag; }));
    Advance(0.5);
    ASSERT_TRUE(CloseAPopup());
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
    for (int frame = 0; frame < 90 && dialogue.IsDialogueShown(); ++frame) {
        Step();
        EXPECT_FALSE(tapping()) << "the hand lies over the scene";
        EXPECT_FALSE(lineShown()) << "the line lies over the scene";
        if (tapping() || lineShown()) break;
    }

    for (int line = 0; line < 10 && dialogue.IsDialogueShown(); ++line) {
        Click("CompactBanner");
        Advance(0.8);
    }
    ASSERT_FALSE(dialogue.IsDialogueShown());
    EXPECT_TRUE(StepUntil(tapping, 3)) << "the hand is back at the to-do list's button";
    EXPECT_TRUE(StepUntil(lineShown, 3)) << "and its line with it";
}

// A bonus item's group begins as soon as the board holds one, and its hint waits until the board is shown. The
// scissors' hint tells where they go, and the hand drags them onto an item that they take down into a pair.
TEST_F(LaterStoryInGameTest, TheFirstScissorsOnTheBoardBringTheirHintWithAHandThatDragsThemOntoATarget) {
    StartGame();
    RestartWith([](PlayerModel& player) { player.ProgressState->ForgetDirectorEventGroup(DCGroupId::Scissors); });
    SeeTheStartsOfRunningEvents();
    ASSERT_TRUE(Execute(AddItemToBoardDebug(MergeBoardId::Garage, {0, 0}, ItemType::LevelDownBoosterScissors_01,
                                            ItemVisibility::Visible, false))
                    .IsSuccess());
    ASSERT_TRUE(
        Execute(AddItemToBoardDebug(MergeBoardId::Garage, {1, 0}, ItemType::Wood_02, ItemVisibility::Visible, false))
            .IsSuccess());
    const DirectorEventGroup& scissors = *DirectorEventGroups::Find(DCGroupId::Scissors);
    // The debug action reports no change; whatever else puts an item there does.
    Director::NotifyAboutChange();
    ASSERT_TRUE(StepUntil([&] { return scissors.state == DirectorGroupState::Running; }));
    Advance(1);
    EXPECT_EQ(scissors.directorEvents[0].state, DirectorEventState::NotStarted);

    Click("Garage");
    const DialogueRunner& dialogue = *DialogueRunner::Instance();
    ASSERT_TRUE(StepUntil([&] {
        return dialogue.IsDialogueShown() && dialogue.StepToPlayback() &&
               dialogue.StepToPlayback()->StoryDefinitionId == StoryDefinitionId::FromString("BonusScissors");
    }));
    Advance(1.5);
    const TutorialHandController& hand = *TutorialHandController::Instance();
    EXPECT_EQ(hand.Mode(), HandMode::DragItem);
    EXPECT_EQ(hand.DragTargets().first.first, ItemType::LevelDownBoosterScissors_01);
    EXPECT_EQ(hand.DragTargets().second.first, ItemType::Wood_02);

    // Used once, with their line still on screen, the scissors end their hint: a line does not outlive its step.
    ASSERT_TRUE(Execute(TryMergeBoardConsumeIn(MergeBoardId::Garage, {0, 0}, {1, 0})).IsSuccess());
    ASSERT_TRUE(
        StepUntil([&] { return Player().ProgressState->CheckIfDirectorEventGroupIsCompleted(DCGroupId::Scissors); }));
    EXPECT_FALSE(dialogue.IsDialogueShown());
    EXPECT_FALSE(hand.IsInstructing());
}

// The player drags the scissors, as their hand shows, and their one use ends the hint. The scissors still have uses
// left, and the board still holds what the hand would drag them onto: its hand stays gone all the same, also once the
// pause that a drag makes for it is over.
class ScissorsLessonInGameTest : public GameTest {
protected:
    /// Scissors at the top left, the plank that the hand drags them onto beside them, and two logs further on, the
    /// twins of the plank's halves.
    void ShowTheLesson() {
        StartGame();
        RestartWith([](PlayerModel& player) { player.ProgressState->ForgetDirectorEventGroup(DCGroupId::Scissors); });
        SeeTheStartsOfRunningEvents();
        for (const auto& [cell, type] : {std::pair{Coordinate{0, 0}, ItemType::LevelDownBoosterScissors_01},
                                         {Coordinate{1, 0}, ItemType::Wood_03},
                                         {Coordinate{3, 0}, ItemType::Wood_02},
                                         {Coordinate{5, 0}, ItemType::Wood_02}})
            ASSERT_TRUE(Execute(AddItemToBoardDebug(MergeBoardId::Garage, cell, type, ItemVisibility::Visible, false))
                            .IsSuccess());
        Director::NotifyAboutChange();
        Click("Garage");
        const DialogueRunner& dialogue = *DialogueRunner::Instance();
        ASSERT_TRUE(StepUntil([&] {
            return dialogue.IsDialogueShown() && dialogue.StepToPlayback() &&
                   dialogue.StepToPlayback()->StoryDefinitionId == StoryDefinitionId::FromString("BonusScissors");
        }));
        Advance(1.5);
        ASSERT_EQ(Hand().Mode(), HandMode::DragItem);
        ASSERT_EQ(Hand().DragTargets().second.first, ItemType::Wood_03);
        ASSERT_EQ(Playing(), "Drag");
    }

    /// Drags the scissors by pointer onto the cell, and waits past the moment at which a paused hand comes back.
    void DragTheScissorsOnto(Coordinate cell) {
        const BoardGeometry grid = EngineBoardController::Instance()->ScreenGeometry();
        Drag(grid.CenterOf({0, 0}), grid.CenterOf(cell));
        ASSERT_TRUE(StepUntil([] { return DirectorEventGroups::IsCompleted(DCGroupId::Scissors); }));
        const MergeBoard& board = *EngineBoardController::Instance()->CurrentBoard();
        const Coordinate left = board.FindFirstItemOfCertainType(ItemType::LevelDownBoosterScissors_01,
                                                                 ItemVisibility::Visible, Coordinate::Zero);
        ASSERT_FALSE(left.IsInvalid());
        ASSERT_EQ(board.GetItemAtPosition(left)->RemainingCharges(), 2) << "the scissors have uses left";
        Advance(TutorialHandController::ResumeDelay + 1);
    }

    void ExpectTheHandGone() const {
        EXPECT_FALSE(DialogueRunner::Instance()->IsDialogueShown());
        EXPECT_FALSE(Hand().IsInstructing());
        EXPECT_EQ(Playing(), "Hidden");
    }

    static const TutorialHandController& Hand() { return *TutorialHandController::Instance(); }
    QString Playing() const {
        const TrackEntry* entry = Find<Skeleton>("TutorialHand")->CurrentEntry(0);
        return entry && entry->Animation ? entry->Animation->Name : QString();
    }
};

TEST_F(ScissorsLessonInGameTest, ScissorsDraggedOntoTheHandsPlankEndTheHand) {
    ShowTheLesson();
    DragTheScissorsOnto({1, 0});
    ExpectTheHandGone();
}

TEST_F(ScissorsLessonInGameTest, ScissorsDraggedOntoAnotherItemEndTheHand) {
    ShowTheLesson();
    DragTheScissorsOnto({5, 0});
    ExpectTheHandGone();
}

// Scissors take nothing down on a full board, which has no cell for the second half: their hand shows no drag that
// would do nothing there, and points at the scissors.
TEST_F(LaterStoryInGameTest, OnAFullBoardTheScissorsHandPointsAtTheScissors) {
    StartGame();
    RestartWith([](PlayerModel& player) { player.ProgressState->ForgetDirectorEventGroup(DCGroupId::Scissors); });
    SeeTheStartsOfRunningEvents();
    ASSERT_TRUE(Execute(AddItemToBoardDebug(MergeBoardId::Garage, {0, 0}, ItemType::LevelDownBoosterScissors_01,
                                            ItemVisibility::Visible, false))
                    .IsSuccess());
    // Every other cell holds a log, which the scissors could take down on a board with room.
    for (int32_t y = 0; y < 9; ++y)
        for (int32_t x = 0; x < 7; ++x)
            if (x > 0 || y > 0)
                Execute(AddItemToBoardDebug(MergeBoardId::Garage, {x, y}, ItemType::Wood_02, ItemVisibility::Visible,
                                            false));
    Director::NotifyAboutChange();
    const DirectorEventGroup& scissors = *DirectorEventGroups::Find(DCGroupId::Scissors);
    ASSERT_TRUE(StepUntil([&] { return scissors.state == DirectorGroupState::Running; }));
    Click("Garage");
    const DialogueRunner& dialogue = *DialogueRunner::Instance();
    ASSERT_TRUE(StepUntil([&] {
        return dialogue.IsDialogueShown() && dialogue.StepToPlayback() &&
               dialogue.StepToPlayback()->StoryDefinitionId == StoryDefinitionId::FromString("BonusScissors");
    }));
    Advance(1.5);
    const TutorialHandController& hand = *TutorialHandController::Instance();
    EXPECT_EQ(hand.Mode(), HandMode::TapItem);
    EXPECT_EQ(hand.TapTarget().first, ItemType::LevelDownBoosterScissors_01);
}

// The scissors' hint says to use them where two would make a pair. Their hand leaves the open toolbox whole, which the
// player has just made and which yields the wrench that a task asks for, and drags them onto an item whose half would
// find a twin; with nothing else on the board that they could take down, it points at the scissors.
class ScissorsTargetInGameTest : public GameTest {
protected:
    const TutorialHandController& ShowTheLessonWith(const std::vector<std::pair<Coordinate, ItemType>>& items) {
        StartGame();
        RestartWith([](PlayerModel& player) { player.ProgressState->ForgetDirectorEventGroup(DCGroupId::Scissors); });
        SeeTheStartsOfRunningEvents();
        // Only what the case puts there stays on the board.
        const BoardSize size = EngineBoardController::Instance()->CurrentBoard()->BoardDimensions();
        for (int32_t y = 0; y < size.Height; ++y)
            for (int32_t x = 0; x < size.Width; ++x) Execute(RemoveItemFromBoardDebug(MergeBoardId::Garage, {x, y}));
        EXPECT_TRUE(Execute(AddItemToBoardDebug(MergeBoardId::Garage, {0, 0}, ItemType::LevelDownBoosterScissors_01,
                                                ItemVisibility::Visible, false))
                        .IsSuccess());
        for (const auto& [cell, type] : items)
            EXPECT_TRUE(Execute(AddItemToBoardDebug(MergeBoardId::Garage, cell, type, ItemVisibility::Visible, false))
                            .IsSuccess());
        Director::NotifyAboutChange();
        Click("Garage");
        const DialogueRunner& dialogue = *DialogueRunner::Instance();
        EXPECT_TRUE(StepUntil([&] {
            return dialogue.IsDialogueShown() && dialogue.StepToPlayback() &&
                   dialogue.StepToPlayback()->StoryDefinitionId == StoryDefinitionId::FromString("BonusScissors");
        }));
        Advance(1.5);
        return *TutorialHandController::Instance();
    }
};

TEST_F(ScissorsTargetInGameTest, TheHandPassesTheOpenToolboxForAnItemWhoseHalfFindsATwin) {
    // The log comes first in the board's order; the plank's half, a log, has the log as its twin.
    const TutorialHandController& hand =
        ShowTheLessonWith({{{1, 0}, ItemType::Toolbox_04}, {{2, 0}, ItemType::Wood_02}, {{4, 0}, ItemType::Wood_03}});
    EXPECT_EQ(hand.Mode(), HandMode::DragItem);
    EXPECT_EQ(hand.DragTargets().second.first, ItemType::Wood_03);
}

TEST_F(ScissorsTargetInGameTest, WithoutATwinTheHandTakesThePlainItemAndNeverAProducerOrAChest) {
    const TutorialHandController& hand = ShowTheLessonWith({{{1, 0}, ItemType::Toolbox_04},
                                                            {{2, 0}, ItemType::Toolbox_03},
                                                            {{3, 0}, ItemType::BrownChest_02},
                                                            {{5, 0}, ItemType::Wood_03}});
    EXPECT_EQ(hand.Mode(), HandMode::DragItem);
    EXPECT_EQ(hand.DragTargets().second.first, ItemType::Wood_03);
}

TEST_F(ScissorsTargetInGameTest, WithOnlyTheToolboxTheHandPointsAtTheScissors) {
    const TutorialHandController& hand = ShowTheLessonWith({{{1, 0}, ItemType::Toolbox_04}});
    EXPECT_EQ(hand.Mode(), HandMode::TapItem);
    EXPECT_EQ(hand.TapTarget().first, ItemType::LevelDownBoosterScissors_01);
}

} // namespace
} // namespace Client
