/*
 * Puts answers into the rating popup and checks, through the desktop review service and the
 * support chat, where each one leads. A good answer requests a store review and then launches it,
 * and the game's own store page opens if the request or the launch fails. A bad answer opens a
 * second popup, from which the player can go on to a support conversation.
 */
#include <gtest/gtest.h>

#include "client/account/rating/native_rating_prompt.h"
#include "client/account/rating/rating_openers.h"
#include "client/account/rating/rating_popups.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/app/service.h"
#include "engine/platform/desktop_review.h"
#include "engine/platform/desktop_support_chat.h"
#include "engine/scene/scenes.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace Engine::Review;

class RatingPopupTest : public GameTest {
protected:
    static MenuController& Menus() { return *MenuController::Instance(); }
    static DesktopReviewService& Store() { return Service<DesktopReviewService>(); }

    static Support::DesktopSupportChat& Chat() { return Service<Support::DesktopSupportChat>(); }

    // Waits 0.6 seconds before the click, for the popup to open, and again after it, for what the
    // answer sets off. A bad answer leaves the feedback popup open, and the caller carries on from
    // there.
    void Answer(const char* button) {
        ShowRatingPopupMenu(Menus());
        Advance(0.6);
        Click(button);
        Advance(0.6);
    }
};

TEST_F(RatingPopupTest, AGoodAnswerRunsTheStoresReviewAndEndsTheStep) {
    StartGame();
    ShowRatingPopupMenu(Menus());
    Advance(0.6);
    ScreenshotEachShape("rating");
    Click("RatingGood");
    Advance(0.6);

    EXPECT_FALSE(Menus().HasMenuOpen());
    EXPECT_EQ(Store().NumRequests(), 1);
    EXPECT_EQ(Store().NumLaunches(), 1);
    EXPECT_TRUE(ShowNativeRatingPrompt::PlayerHasClosedEngineUI());
    // The store page is only the way out when the store's own review cannot run, so here it must
    // stay shut.
    EXPECT_TRUE(OpenedAddresses().empty());
}

TEST_F(RatingPopupTest, WhenTheStoreFailsTheGamesPageOpensOnce) {
    struct Case {
        ReviewOutcome Request;
        ReviewOutcome Launch;
        // How many launches this row adds, not the running total.
        int NumLaunches;
        bool Fails;
    };
    StartGame();
    // A cancelled request is treated like a failed one, but a cancelled launch is not: there the
    // review did start, so no page opens.
    for (const Case& row : {Case{ReviewOutcome::Fail, ReviewOutcome::Succeed, 0, true},
                            Case{ReviewOutcome::Cancel, ReviewOutcome::Succeed, 0, true},
                            Case{ReviewOutcome::Succeed, ReviewOutcome::Fail, 1, true},
                            Case{ReviewOutcome::Succeed, ReviewOutcome::Cancel, 1, false}}) {
        // The counts run on from row to row, so each row is measured from where the one before
        // left them. The first two rows add two pages and no launch, then the third adds one of
        // each.
        const std::size_t opened = OpenedAddresses().size();
        const int launches = Store().NumLaunches();
        Store().TellNextRequest(row.Request);
        // A refused request launches nothing, and would leave its launch's outcome to the next one.
        if (row.Request == ReviewOutcome::Succeed) Store().TellNextLaunch(row.Launch);
        Answer("RatingGood");

        EXPECT_EQ(Store().NumLaunches() - launches, row.NumLaunches);
        EXPECT_EQ(OpenedAddresses().size() - opened, row.Fails ? 1u : 0u);
        if (row.Fails) {
            EXPECT_EQ(OpenedAddresses().back(), ShowNativeRatingPrompt::GooglePlayManualReviewUrl);
            EXPECT_TRUE(TakeError("[GooglePlay] Request for review failed"));
        }
    }
}

TEST_F(RatingPopupTest, ABadAnswerAsksForFeedbackThatGoesToSupport) {
    StartGame();
    Answer("RatingBad");
    // The feedback popup's button is also called RatingGood, so the tag has to prove which popup
    // the next click will reach.
    ASSERT_EQ(Menus().OpenMenuTag(), MenuTags::feedbackPopupMenuTag);
    Click("RatingGood");
    Advance(0.6);
    EXPECT_FALSE(Menus().HasMenuOpen());
    EXPECT_EQ(Chat().LastShown(), Support::Shown::Conversation);
    EXPECT_EQ(Chat().LastConfig().CustomIssueFields.at("context").second, "ratings");
    EXPECT_EQ(Store().NumRequests(), 0);

    // A bad answer to the second question ends it there.
    Answer("RatingBad");
    Click("RatingBad");
    Advance(0.6);
    EXPECT_FALSE(Menus().HasMenuOpen());
}

TEST_F(RatingPopupTest, WithoutTheStoresOwnReviewTheGamesPageOpensAtOnce) {
    // An empty component, there only because a routine needs one to run on.
    struct Host : Component {};
    StartGame();
    // No time is advanced after this, so the routine has to open the page and finish before its
    // first wait.
    AddComponent<Host>(Scenes::Root())->StartRoutine(ShowNativeRatingPrompt::RequestGoogleReview(false));

    EXPECT_EQ(OpenedAddresses(), std::vector<std::string>{ShowNativeRatingPrompt::GooglePlayManualReviewUrl});
    EXPECT_TRUE(ShowNativeRatingPrompt::PlayerHasClosedEngineUI());
    EXPECT_EQ(Store().NumRequests(), 0);
}

} // namespace
} // namespace Client
