/*
 * Opens the popup in a running game, checks its text and takes screenshots, then closes it by the
 * back key; game time is advanced after each action before its result is read.
 */
#include "client/map/hotspots/end_of_content_popup.h"

#include "engine/graphics/label.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using testing::HasSubstr;

using EndOfContentPopupTest = GameTest;

TEST_F(EndOfContentPopupTest, ShowsItsTextAndClosesByTheBackKey) {
    StartGame();
    Advance(0.6);
    ShowEndOfContentPopupMenu(*MenuController::Instance());
    Advance(0.6);
    EXPECT_THAT(Find<Engine::Label>("EndOfContentText")->Text().toStdString(), HasSubstr("for now"));
    ScreenshotEachShape("end_of_content");

    PressBackKey();
    Advance(0.6);
    EXPECT_FALSE(Engine::IsActive(Find("EndOfContentText")));
}

} // namespace
} // namespace Client
