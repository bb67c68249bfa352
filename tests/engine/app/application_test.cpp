/*
 * Exercises the running application from the window down to its services: pausing, fitting the
 * canvas, resting while nothing changes, and finding settings, assets and addresses. Most tests
 * step frames by hand or call a service directly, while the redraw test hands control to the
 * application's own loop and steers it from a routine that must quit it.
 */
#include <QQuickWindow>

#include "engine/app/screen.h"
#include "engine/assets/assets.h"
#include "engine/platform/browser.h"
#include "engine/platform/preferences.h"
#include "tests/engine/scene/probe.h"

namespace Engine {
namespace {

using namespace testing;
using ApplicationTest = ProbeTest;

TEST_F(ApplicationTest, MinimizingPausesAndLosingTheFocusDoesNot) {
    Watch(CreateObject("a"));
    Step();
    // Takes what was noted while the object came up, so that the journal below begins with the
    // loss of focus.
    News();

    SetFocused(false);
    Step();
    SetMinimized(true);
    Step(30);
    SetMinimized(false);
    App().Window().close();
    Step(2);
    EXPECT_EQ(News(), (Journal{"a blur", "a update", "a late", "a pause", "a resume", "a update", "a late", "a quit"}));
    // Real time runs on through the 30 minimized frames, although they bring no update.
    EXPECT_NEAR(Time::RealNow(), 33 * FrameSeconds, 1e-6);
}

TEST_F(ApplicationTest, TheDesignWidthFillsTheWindowWithinTheAllowedShapes) {
    struct Case {
        QSize Window;
        Screen::Match Match;
        Vector2 Units;
        float PixelsPerUnit;
    };
    // In these cases the canvas stays between 3:4 and 9:20. The 1200 x 720 window is wider than
    // that, so 1440 units fill its height at 0.5 and the canvas takes 540 of its 1200 pixels; the
    // 270 x 900 one is taller, and 2400 units at 0.25 take 600 of its 900.
    for (const Case& shape : {Case{{360, 720}, Screen::Match::Width, {1080, 2160}, 1 / 3.0f},
                              Case{{1200, 720}, Screen::Match::Width, {1080, 1440}, 0.5f},
                              Case{{270, 900}, Screen::Match::Width, {1080, 2400}, 0.25f},
                              Case{{720, 960}, Screen::Match::Height, {1440, 1920}, 0.5f}}) {
        ResizeWindow(shape.Window.width(), shape.Window.height());
        Screen::SetMatch(shape.Match);
        EXPECT_THAT(SizeOf(Screen::Canvas()), IsNear(shape.Units.x(), shape.Units.y()));
        EXPECT_NEAR(Screen::PixelsPerUnit(), shape.PixelsPerUnit, 1e-4);
    }
}

TEST_F(ApplicationTest, AStillSceneIsNotRedrawn) {
    QQuickItem* box = Make("Rectangle { width: 500; height: 500; color: 'red'; ScrollRect { width: 9; height: 9 } }");
    Watch(box);
    int drawn = 0;
    QObject::connect(&App().Window(), &QQuickWindow::afterRendering, box, [&] { ++drawn; });

    // Starts at -1, so that a routine that never reaches its count cannot pass for a still scene.
    int drawnWhenStill = -1;
    Probe* director = Watch(CreateObject("director"));
    director->StartRoutine([&]() -> Routine {
        co_await WaitUntil([&] { return drawn > 0; });
        co_await WaitRealSeconds(0.1);
        drawn = 0;
        for (int frame = 0; frame < 10; ++frame) co_await EndOfFrame();
        drawnWhenStill = drawn;
        // The move must cause a drawing again; otherwise the wait below would not end and the
        // application would not quit.
        SetLocalPosition(box, {});
        co_await WaitUntil([&] { return drawn > 0; });
        App().Quit();
    });
    EXPECT_EQ(App().Run(), 0);
    EXPECT_EQ(drawnWhenStill, 0);
    EXPECT_EQ(Screenshot().pixelColor(270, 480), QColor(Qt::red));
}

TEST_F(ApplicationTest, AQmlWarningIsAnError) {
    // QML creates the item all the same and only warns about the binding, so the mistake shows in
    // the log alone.
    Make("Item { width: lantern.width }");
    EXPECT_TRUE(TakeError("lantern is not defined"));
}

TEST_F(ApplicationTest, PreferencesOutlastTheRun) {
    Preferences::SetString("name", "Ada \"L\", å");
    Preferences::SetInt("level", -3);
    Preferences::SetFloat("volume", 0.3f);
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetString("name"), "Ada \"L\", å");
    EXPECT_EQ(Preferences::GetInt("level"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
    // A key that holds a text is no number, so the given default comes back.
    EXPECT_EQ(Preferences::GetInt("name", 5), 5);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(ApplicationTest, AssetsAreFoundByNameAndUnloadedWithTheirLastReference) {
    AddAsset("north/oil.txt", "north");
    AddAsset("south/oil.txt", "south");

    auto first = Assets::Load<TextAsset>("south/oil");
    EXPECT_EQ(first->Text, "south");
    EXPECT_EQ(Assets::Load<TextAsset>("south/oil.txt"), first);
    // The exchange empties the last strong reference, and its temporary dies with this statement.
    // The watcher expires only if the asset store keeps no strong reference of its own.
    const std::weak_ptr watcher = std::exchange(first, nullptr);
    EXPECT_TRUE(watcher.expired());
    // A name must match whole folder names: "outh/oil" is merely the tail of "south/oil".
    for (const char* name : {"outh/oil", "../assets/north/oil", "oil.json", ""})
        EXPECT_FALSE(Assets::Locate(name)) << name;
}

TEST_F(ApplicationTest, OnlyAbsoluteAddressesAreOpened) {
    // This has no scheme, so it is refused with a warning; the address below goes through
    // unchanged, query and semicolon included.
    Browser::Open("--help");
    Browser::Open("https://example.com/a?b=c;d");
    EXPECT_THAT(OpenedAddresses(), ElementsAre("https://example.com/a?b=c;d"));
    EXPECT_THAT(LogWarnings(), ElementsAre(HasSubstr("--help")));
}

} // namespace
} // namespace Engine
