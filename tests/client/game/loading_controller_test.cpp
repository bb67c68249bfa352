/*
 * Follows the way from the start scene through the loading screen into the main scene, and the
 * ways back: reload, change of language, long pause, lost connection and scheduled deletion. A
 * test begins either in the start scene, to watch the loading itself, or in a started game that it
 * then leaves. The current scene's name tells where the game stands, and ReachMainScene() carries
 * a test through to the end of a load. Time is mostly stepped by the tests, but the background
 * load is limited by the real clock.
 */
#include "client/game/loading_controller.h"

#include <QDeadlineTimer>
#include <QQmlEngine>
#include <QQuickWindow>

#include "client/app/deployment/build_info.h"
#include "client/app/deployment/deployment_config.h"
#include "client/app/deployment/version_info.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/scene/scenes.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "sdk/model/client/player_messages.h"
#include "tests/support/client/game_test.h"
#include "tests/support/sdk/allocations.h"
#include "tests/support/sdk/test_time.h"

namespace Client {
namespace {

using namespace Engine;
using namespace Vantor;
using testing::Contains;

class LoadingTest : public GameTest {
protected:
    // Looked up on every call, because the controller goes with its loading screen. Use it only
    // while that screen exists.
    static LoadingController& Loading() { return *Ptr(FindInScene<LoadingController>()); }
    QString Percentage() const { return GetComponentInChildren<Label>(Find("LoadingBar"))->Text(); }
};

TEST_F(LoadingTest, FillsItsBarLoadsTheMainSceneAndIsGoneWithinASecond) {
    LoadStartScene();
    Step();
    EXPECT_EQ(Percentage(), "5%");
    // A load is already running here; the second call must leave nothing but a warning and not
    // disturb the first.
    Loading().Load();
    EXPECT_THAT(LogWarnings(), Contains("[Loading] Load called while loading in progress, ignoring"));

    ASSERT_TRUE(StepUntil([] { return Scenes::CurrentName() == "Vellmoor"; }));
    EXPECT_EQ(Percentage(), "100%");
    // The percentage is cut and not rounded: 0.999 gives 99.9 and shows as 99%, so 100% stands for
    // a finished load alone.
    Loading().SetLoadingProgress(0.999f);
    EXPECT_EQ(Percentage(), "99%");
    ASSERT_TRUE(ReachMainScene());
    EXPECT_LT(Time::Now(), 1);
}

// The fade is only the picture going: the game beneath already takes a tap.
TEST_F(LoadingTest, TheHudTakesATapWhileTheLoadingScreenFades) {
    LoadStartScene();
    SetTheStoryAside();
    ASSERT_TRUE(StepUntil([this] { return Find("LoadingScreen")->opacity() < 0.8; }));

    Click("Garage");
    // Guards the test itself: had the fade ended before the click, the click would prove nothing.
    EXPECT_TRUE(FindInScene<LoadingController>()) << "still fading";
    EXPECT_TRUE(StepUntil([] { return EngineBoardController::Instance()->VisualStatus() == MenuStatus::Visible; }));
}

TEST_F(LoadingTest, CanLoadTheMainSceneInTheBackground) {
    LoadStartScene();
    Loading().setProperty("loadSceneAsync", true);
    // Background work takes real time, which stepping does not hurry, so the limit is a deadline
    // on the real clock and not a number of steps.
    const QDeadlineTimer patience(Vantor::Testing::Patience(std::chrono::minutes(2)));
    while (Scenes::CurrentName() != "Vellmoor" && !patience.hasExpired()) Step();

    Step();
    EXPECT_EQ(Percentage(), "100%");
    EXPECT_TRUE(ReachMainScene());
}

TEST_F(LoadingTest, AScheduledDeletionLeadsOutOfTheGameAndCanBeCalledOff) {
    StartGame();
    VantorClient::MessageDispatcher()->SendMessage(MakeShared<PlayerScheduleDeletionRequest>());
    Advance(0.6);
    EXPECT_TRUE(Find<Label>("DeletionStatus")->Text().contains("will be deleted in"));
    EXPECT_FALSE(IsActive(Find("CancelDeletion")));
    Click("DeletionDone");
    Advance(1);
    ASSERT_EQ(Scenes::CurrentName(), "VantorStart");
    ScreenshotEachShape("deletion_scheduled");

    // The two showings are opposites: in the game the popup offers Done without a cancel button,
    // in the start scene a cancel button without Done.
    EXPECT_FALSE(IsActive(Find("DeletionDone")));
    Click("CancelDeletion");
    ASSERT_TRUE(ReachMainScene());
    EXPECT_EQ(Player().DeletionStatus, PlayerDeletionStatus::None);
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());
}

TEST_F(LoadingTest, WaitsWithChangingTipsAndNoTimeOut) {
    StartGame();
    // The scheduled deletion holds the next load in the start scene, which gives a loading screen
    // that waits as long as the test needs.
    VantorClient::MessageDispatcher()->SendMessage(MakeShared<PlayerScheduleDeletionRequest>());
    Step(2);
    MainStateManager::Instance()->ReloadGame();
    Advance(1);
    // Closes the popup without an answer, so the deletion stands and the wait goes on.
    MenuController::Instance()->ForceCloseAllPopups();
    const QString tip = Find<Label>("LoadingTip")->Text();
    Advance(4);
    EXPECT_NE(Find<Label>("LoadingTip")->Text(), tip);
    EXPECT_EQ(Scenes::CurrentName(), "VantorStart");
    ScreenshotEachShape("loading");
}

TEST_F(LoadingTest, AChangeOfLanguageAndALongPauseReloadWithoutAWord) {
    StartGame();
    MainStateManager::Instance()->VantorClient().ReconnectAfterLocalizationChange();
    Step();
    EXPECT_EQ(Scenes::CurrentName(), "VantorStart");
    ASSERT_TRUE(ReachMainScene());

    SetMinimized(true);
    // The ten minutes have to pass between minimizing and restoring, as it is the length of the
    // pause that brings the reload.
    Scheduler().Advance(VantDuration::FromMinutes(10));
    SetMinimized(false);
    Step();
    EXPECT_EQ(Scenes::CurrentName(), "VantorStart");
    ASSERT_TRUE(ReachMainScene());
    // The player's clock must have caught up with the ten minutes, and not go on from where it was
    // paused.
    EXPECT_LT(VantTime::Now() - Player().CurrentTime(), VantDuration::FromSeconds(1));
}

TEST_F(LoadingTest, AnErrorDuringTheFadeReplacesTheLoadingScreen) {
    LoadStartScene();
    // The main scene is in place while the loading screen still fades, the moment at which the
    // error has to strike.
    ASSERT_TRUE(StepUntil([] { return Scenes::CurrentName() == "Vellmoor"; }));
    MainStateManager::Instance()->DebugTriggerDisconnection();
    Advance(1);

    // Two would mean that the fading screen stayed beside the new one.
    EXPECT_EQ(FindAllInScene<LoadingController>().size(), 1u);
    Click("ActionButton");
    EXPECT_FALSE(IsActive(Find("LoadingBar")));
    EXPECT_TRUE(ReachMainScene());
}

TEST_F(LoadingTest, TwentyReloadsLeaveNothingBehind) {
    const auto reload = [this](int times) {
        for (int done = 0; done < times; ++done) {
            MainStateManager::Instance()->ReloadGame();
            ASSERT_TRUE(ReachMainScene());
        }
        // Collects what scripts no longer hold, and the step gives deferred deletions their turn;
        // otherwise the counts would include objects that are already on their way out.
        App().Qml().collectGarbage();
        Step();
    };
    const auto countObjects = [this] {
        // Sees objects parented below the window or the QML engine; the count of bytes covers what
        // has no such parent.
        return App().Window().findChildren<QObject*>().size() + App().Qml().findChildren<QObject*>().size();
    };
    StartGame();
    // A few reloads first, so that what is created once and then kept belongs to the starting
    // count.
    reload(3);
    const auto objects = countObjects();
    const Nullable<int64_t> bytes = AllocatedBytes();

    reload(20);
    EXPECT_EQ(countObjects(), objects);
    EXPECT_EQ(FindAllInScene<MainStateManager>().size(), 1u);
    // Where the allocated bytes cannot be told, the test ends here with its object counts checked.
    if (!bytes) return;

    // Room for the log that the fixture keeps; one player, scene or config for each reload would be far more.
    constexpr int64_t Allowance = 200'000;
    RecordProperty("GrowthInBytes", std::to_string(*AllocatedBytes() - *bytes));
    // Over twenty reloads the allowance comes to 10'000 bytes each.
    EXPECT_LT(*AllocatedBytes() - *bytes, Allowance);
}

TEST_F(LoadingTest, TheVersionLineIsShortInProduction) {
    LoadStartScene();
    const VersionInfoUpdater& version = *FindInScene<VersionInfoUpdater>();
    // A new player has no id yet, and the line does not stand in for it with a word.
    EXPECT_EQ(version.GetInfo(),
              "[offline-checked] Version: " + BuildInfo::Version() + " Hash: " + BuildInfo::CommitId().substr(0, 8));

    // Both ids change together, so that the selection goes on naming the selected config.
    DeploymentConfig::Selected().Id = "prod";
    DeploymentConfig::Instance().SelectedSpecId = "prod";
    EXPECT_EQ(version.GetInfo(), BuildInfo::Version());
}

// Players read the line out to support: a long one, with a player id, keeps a caption's size on a phone.
TEST_F(LoadingTest, TheVersionLineShowsAtACaptionsSize) {
    LoadStartScene();
    ResizeWindow(405, 720);
    auto* line = Find<Label>("VersionInfo");
    // Written by hand, since a new player has no id to make the line this long.
    line->SetText("[offline-checked] Player:AbCdEfGhIjK Version: " + BuildInfo::Version() +
                  " Hash: " + BuildInfo::CommitId().substr(0, 8));
    Step();
    // The theme's captions; the line is drawn in canvas units as every text is.
    constexpr qreal CaptionSize = 32;
    // Permits some shrinking, down to 25.6 of the 32 units; the line has to fit by that and not by
    // wrapping.
    EXPECT_GE(line->ShownPixelSize(), 0.8 * CaptionSize) << line->Text().toStdString();
    EXPECT_EQ(line->ShownLineCount(), 1);
}

} // namespace
} // namespace Client
