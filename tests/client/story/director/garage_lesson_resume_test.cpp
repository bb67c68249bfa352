// The way into the garage's lesson is never lost on the house view: the hand at the garage's button comes back after
// a popup, and after a restart in the middle of the lesson, which opens on the house view.
#include "client/account/account_popups.h"
#include "client/account/terms/terms_popups.h"
#include "client/story/director/director_event_groups.h"
#include "client/story/tutorial/tutorial_hand_controller.h"
#include "client/ui/hud/hud_popups.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/skeleton/skeleton.h"
#include "logic/player/progress/progress_state.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

class GarageLessonResumeTest : public GameTest {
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
};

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
