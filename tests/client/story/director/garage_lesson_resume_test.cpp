// The way into the garage's lesson is never lost on the house view: the hand at the garage's button comes back after
// a popup, and after a restart in the middle of the lesson, which opens on the house view. Nor does a hand ever stand
// without its line, on the house view or in the lesson.
#include "client/account/account_popups.h"
#include "client/account/terms/terms_popups.h"
#include "client/map/characters/map_character_controller.h"
#include "client/map/characters/speech_bubble_follower.h"
#include "client/map/characters/speech_bubble_manager.h"
#include "client/story/dialogue_runner.h"
#include "client/story/director/director_event_groups.h"
#include "client/story/tutorial/tutorial_hand_controller.h"
#include "client/ui/hud/hud_popups.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/graphics/label.h"
#include "engine/skeleton/skeleton.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/story/story_element_info.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

class GarageLessonResumeTest : public BoardTest {
protected:
    GarageLessonResumeTest() { TellsTheStory = true; }

    QString HandPlays() const {
        const TrackEntry* entry = Find<Skeleton>("TutorialHand")->CurrentEntry(0);
        return entry && entry->Animation ? entry->Animation->Name : QString();
    }

    /// The hand taps on the garage's button.
    testing::AssertionResult TapsTheGarage() const {
        if (TutorialHandController::Instance()->Mode() != HandMode::TapUiElement)
            return testing::AssertionFailure() << "the hand shows no tap";
        if (HandPlays() != "Tap")
            return testing::AssertionFailure() << "the hand plays '" << HandPlays().toStdString() << "'";
        const QQuickItem& hand = *Find("TutorialHand");
        const QQuickItem& button = *Find("Garage");
        const QPointF tip = hand.mapToScene(QPointF(hand.width() / 2, hand.height() / 2));
        if (!button.contains(button.mapFromScene(tip)))
            return testing::AssertionFailure() << "the tap is off the button";
        return testing::AssertionSuccess();
    }

    /// Through the prologue, the terms and the opening's scenes to the hand at the garage.
    void ReachTheGaragesHand() {
        StartGame();
        Advance(1);
        Click("SlideSkip");
        ASSERT_TRUE(
            StepUntil([] { return MenuController::Instance()->OpenMenuTag() == MenuTags::acceptTermsMenuTag; }));
        Advance(0.5);
        Click("AcceptTerms");
        ASSERT_TRUE(StepUntil([this] { return IsActive(Find("SkipButton")); }));
        Click("SkipButton");
        ASSERT_TRUE(StepUntil([] { return TutorialHandController::Instance()->Mode() == HandMode::TapUiElement; }));
        Advance(2);
        ASSERT_TRUE(TapsTheGarage());
    }

    /// The words in Olvyn's bubble on the house view; empty while it shows none.
    static QString BubbleSays() {
        const MapCharacterController& characters = *MapCharacterController::Singleton();
        const SpeechBubbleFollower* bubble =
            SpeechBubbleManager::Singleton()->Find(MapCharacterController::SpeechBubbleId);
        if (characters.BubbleState() != SpeechBubbleState::Visible || !bubble || !IsActive(bubble)) return {};
        return RequireComponent<Label>(FindChild(bubble, "SpeechBubbleText"))->Text();
    }

    /// The dialogue whose line is on screen, or empty.
    static std::string LineShown() {
        const DialogueRunner& runner = *DialogueRunner::Instance();
        if (!runner.IsDialogueShown() || !runner.StepToPlayback()) return {};
        return runner.StepToPlayback()->StoryDefinitionId.ToString();
    }

    /// Whether the hand plays its gesture, which the story still shows.
    bool Gestures(const char* animation) const {
        return TutorialHandController::Instance()->IsInstructing() && HandPlays() == animation;
    }

    /// The first two cells of the garage, row by row, that hold the item.
    static std::pair<Coordinate, Coordinate> TwoOf(ItemType type) {
        std::vector<Coordinate> cells;
        const auto size = Board().BoardDimensions();
        for (int32_t y = 0; y < size.Height; ++y)
            for (int32_t x = 0; x < size.Width; ++x)
                if (TypeAt({x, y}) == type) cells.push_back({x, y});
        if (cells.size() < 2) return {Coordinate::Invalid, Coordinate::Invalid};
        return {cells[0], cells[1]};
    }
};

// The hand at the garage's button comes after the way's last line has been tapped away: Olvyn's bubble goes on saying
// it for as long as the hand shows, a tap on Olvyn leaves it, and it goes as the lesson's first line takes over.
TEST_F(GarageLessonResumeTest, TheHandAtTheGarageKeepsTheWaysLastWordsUntilTheLessonBegins) {
    ReachTheGaragesHand();
    const QString words = QStringLiteral("I will need tools. The garage looks like the place to start.");
    ASSERT_TRUE(StepUntil([] { return !BubbleSays().isEmpty(); }, 3));
    for (int frame = 0; frame < 16 * 60; ++frame) {
        Step();
        if (frame == 5 * 60) {
            const MapCharacterEvent* olvyn =
                MapCharacterController::Singleton()->GetActiveMapCharacterEvent(GameLogic::MapCharacterType::Olvyn);
            ASSERT_NE(olvyn, nullptr);
            Click(ChildAt(olvyn->GameObject(), 1));
        }
        if (BubbleSays() == words) continue;
        ADD_FAILURE() << "the bubble says '" << BubbleSays().toStdString() << "' " << frame / 60.0 << " s on";
        break;
    }
    EXPECT_TRUE(TapsTheGarage());

    EnterGarage();
    ASSERT_TRUE(StepUntil([] { return LineShown() == "MergeIntroFirstMerge"; }, 3));
    EXPECT_FALSE(MapCharacterController::Singleton()->ForcedTextId().has_value()) << "the bubble has gone";
}

// A lesson's line says what its hand shows: taps on its banner or its speaker leave it up, and it shows no arrow to
// tap it away with. A visit to the house takes both away, and they come back together; the merge that the hand shows
// ends the step, and its line with it, and the next step's line and hand follow.
TEST_F(GarageLessonResumeTest, TheLessonsLineStaysWithItsHandAndComesBackWithIt) {
    ReachTheGaragesHand();
    EnterGarage();
    ASSERT_TRUE(StepUntil([this] { return LineShown() == "MergeIntroFirstMerge" && Gestures("Drag"); }, 5));
    EXPECT_FALSE(IsActive(Find("CompactClose"))) << "the banner shows no arrow";
    for (const char* where : {"CompactBanner", "CompactPortrait"}) {
        Click(where);
        Advance(1.5);
        EXPECT_EQ(LineShown(), "MergeIntroFirstMerge") << "after a tap on " << where;
    }
    EXPECT_TRUE(Gestures("Drag"));

    LeaveBoard();
    EXPECT_EQ(LineShown(), "");
    EnterGarage();
    ASSERT_TRUE(StepUntil([this] { return Gestures("Drag"); }, 3)) << "the hand comes back";
    EXPECT_EQ(LineShown(), "MergeIntroFirstMerge") << "and its line with it";

    const auto [from, to] = TwoOf(ItemType::GardenToolBarrel_01);
    ASSERT_FALSE(from.IsInvalid());
    DragItem(from, to);
    ASSERT_TRUE(StepUntil([] { return LineShown() != "MergeIntroFirstMerge"; }, 2)) << "the line goes with its step";
    EXPECT_TRUE(StepUntil([this] { return LineShown() == "MergeIntroSecondMerge" && Gestures("Drag"); }, 5));
    EXPECT_FALSE(IsActive(Find("CompactClose")));
}

TEST_F(GarageLessonResumeTest, TheHandAtTheGarageComesBackWhenThePopupsOverItClose) {
    ReachTheGaragesHand();
    Click("Settings");
    ASSERT_TRUE(StepUntil([] {
        return MenuController::Instance()->OpenMenuTag() == MenuTags::settingsPopupMenuTag &&
               !MenuController::Instance()->IsInTransition();
    }));
    Advance(0.5);
    EXPECT_EQ(HandPlays(), "Hidden");
    ASSERT_TRUE(CloseAPopup());
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
    Advance(2);
    EXPECT_TRUE(TapsTheGarage());
}

// A restart drops what the lesson showed on the board and opens on the estate, which shows the way back to the lesson
// at each of its steps.
TEST_F(GarageLessonResumeTest, ARestartInTheMiddleOfTheLessonShowsTheWayBackToTheGarage) {
    ReachTheGaragesHand();
    for (const DCGroupId lastDone :
         {DCGroupId::GarageTutorialStep01, DCGroupId::GarageTutorialStep04, DCGroupId::GarageTutorialStep07}) {
        SCOPED_TRACE(ToString(lastDone));
        RestartWith([lastDone](PlayerModel& player) {
            // The hand at the garage has been shown, and its group is over.
            player.ProgressState->SetDirectorEventGroupCompleted(DCGroupId::StartGame);
            for (auto step = static_cast<int32_t>(DCGroupId::GarageTutorialStep01);
                 step <= static_cast<int32_t>(lastDone); ++step)
                player.ProgressState->SetDirectorEventGroupCompleted(static_cast<DCGroupId>(step));
        });
        Advance(3);
        EXPECT_TRUE(TapsTheGarage());
    }
}

} // namespace
} // namespace Client
