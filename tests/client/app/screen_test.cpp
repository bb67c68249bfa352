/*
 * Checks how the interface adapts to the window's shape and how full-screen overlays hold back
 * taps. The shape tests resize the window and compare positions or screen sizes. The overlay tests
 * put a tap counter beneath the loader or the story transition and see whether taps reach it. The
 * last test covers the director's announcement of its first frame.
 */
#include "engine/app/screen.h"
#include "client/app/screen/aspect_adjustments.h"
#include "client/app/screen/click_blocker.h"
#include "client/app/screen/fullscreen_loading.h"
#include "client/story/dialogue_runner.h"
#include "client/story/director.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;

class ScreenTest : public ViewTest {
protected:
    /// Puts something below the overlay that counts the taps which reach it.
    void MakeOver(const QString& overlay) {
        // The counter is made before the overlay, so the overlay lies above it and meets each tap
        // first.
        GetComponent<ClickBlocker>(Make("Item { anchors.fill: parent; ClickBlocker {} }"))->SetAction([this] {
            ++taps;
        });
        Make(overlay);
        Step();
    }

    // Compares the count before and after one tap, so earlier taps in the same test do not matter.
    bool TapGetsThrough() {
        const int before = taps;
        Click(Vector2(540, 700));
        return taps > before;
    }

private:
    int taps = 0;
};

TEST(AspectRatioTweaker, HasGapsBetweenItsBands) {
    using enum KnownAspects;
    // Values sit close to the band edges: 0.75 is still the iPad but 0.7498 is not, while 0.4605
    // and 0.4502 fall into gaps between bands and stay unknown.
    const std::pair<float, KnownAspects> cases[] = {
        {0.8f, AspectUnknown},    {0.75f, AspectIPad},       {0.7498f, Aspect16x10},   {0.625f, Aspect16x10},
        {0.562f, AspectIPhone8},  {0.462f, AspectIPhoneMax}, {0.4615f, AspectIPhoneX}, {0.4605f, AspectUnknown},
        {0.4502f, AspectUnknown}, {0.45005f, Aspect20x9}};
    for (const auto& [aspect, known] : cases) EXPECT_EQ(AspectRatioTweaker::Classify(aspect), known) << aspect;
}

TEST_F(ScreenTest, BottomButtonsDropByTheScreensShape) {
    const auto heightOf = [this](bool isGarageButton) {
        QQuickItem* buttons = Make(QString("Item { id: it; SceneObject.anchoredPosition: Qt.vector2d(0, 7); "
                                           "BottomButtonsCanvasScaler { rect: it; valueY: 300; isGarageButton: %1 } }")
                                       .arg(isGarageButton ? "true" : "false"));
        Step();
        return AnchoredPosition(buttons).y();
    };
    // The widths give aspects of 0.45, 0.5625, 0.667 and 0.75. The narrowest screen uses the full
    // valueY of 300, and 7 means that the item's own position was left alone. At 640 the garage
    // button already keeps it while the other is still moved.
    const std::tuple<int, float, float> cases[] = {{432, 300, 300}, {540, 175, 120}, {640, 7, 135}, {720, 7, 7}};
    for (const auto& [width, garage, other] : cases) {
        ResizeWindow(width, 960);
        EXPECT_NEAR(heightOf(true), garage, 0.01) << width;
        EXPECT_NEAR(heightOf(false), other, 0.01) << width;
    }
}

TEST_F(ScreenTest, ATabletKeepsTheDesignHeightUntilItsWindowNarrows) {
    // At a fixed width of 1080 this window would be only 1080 * 960 / 720 = 1440 high. The scaler
    // keeps 1920 instead and lets the width grow.
    ResizeWindow(720, 960);
    Make("Item { TabletUIScaler {} }");
    Step();
    EXPECT_FLOAT_EQ(Screen::Height(), 1920);

    ResizeWindow(432, 960);
    EXPECT_FLOAT_EQ(Screen::Width(), 1080);
}

TEST_F(ScreenTest, TheLoaderSpinsAndBlocksUntilItIsHiddenOnce) {
    MakeOver("ScreenOverlays {}");
    EXPECT_TRUE(TapGetsThrough());

    FullscreenLoading::Instance()->ShowLoader();
    // Showing twice and hiding once must remove the loader, so the calls are not counted against
    // each other.
    FullscreenLoading::Instance()->ShowLoader();
    Advance(0.1);
    // The spinner turns 300 degrees per second, so 0.1 seconds make 30; the tolerance allows for
    // about a frame either way.
    EXPECT_NEAR(LocalRotation(Find("Spinner")), -30, 6);
    EXPECT_FALSE(TapGetsThrough());
    Screenshot("fullscreen_loading");

    FullscreenLoading::Instance()->HideLoader();
    EXPECT_TRUE(TapGetsThrough());
}

TEST_F(ScreenTest, TheTransitionCallsBackOnceItCoversTheScreen) {
    MakeOver("Story {}");
    int covered = 0;
    DialogueRunner& runner = *DialogueRunner::Instance();
    runner.ShowScreenTransition([&] { ++covered; });
    // Taps are blocked from the start of the transition, while the callback waits until the screen
    // is covered.
    EXPECT_FALSE(TapGetsThrough());
    EXPECT_EQ(covered, 0);
    Advance(0.5);
    EXPECT_EQ(covered, 1);
    Screenshot("screen_transition");

    runner.HideScreenTransition();
    EXPECT_TRUE(TapGetsThrough());
    runner.ShowScreenTransition([&] { ++covered; });
    // Hiding after two frames, before the screen is covered, must also drop the waiting callback,
    // so the count stays at 1.
    Step(2);
    runner.HideScreenTransition();
    Advance(0.5);
    EXPECT_EQ(covered, 1);
    EXPECT_FALSE(IsActive(Find("ScreenTransition")));
}

TEST_F(ScreenTest, TheDirectorAnnouncesItsFirstFrameAlsoToLatecomers) {
    Make("Story {}");
    int calls = 0;
    const auto early = Director::Instance()->InitializationComplete([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Step(3);
    // No frame passes between this registration and the check, so a latecomer is called at once.
    // The total of 2 also shows that the early one was called just once.
    const auto late = Director::Instance()->InitializationComplete([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace Client
