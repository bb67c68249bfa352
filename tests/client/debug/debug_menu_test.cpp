/*
 * Covers the on-screen debug console, its coloured entries, the starter component and the hotspot
 * list of the developer menu. The console tests build small QML scenes and drive them through CLog
 * or direct calls. The last test runs a whole game, finds the menu gone from the scene, then
 * builds a hotspot list of its own and activates a closed hotspot through its entry.
 */
#include <gmock/gmock.h>

#include "client/debug/console/debug_console.h"
#include "client/debug/console/debug_console_entry.h"
#include "client/debug/menu/debug_controls.h"
#include "client/debug/menu/hotspot_list.h"
#include "engine/graphics/picture.h"
#include "engine/scene/lookup.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/logging/clog.h"
#include "tests/support/client/game_test.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using Vantor::CLog;

using DebugConsoleTest = ViewTest;

TEST_F(DebugConsoleTest, KeepsTheLatestMessageUnlessHandlingIsOff) {
    // The console writes into the label given as outputText, so a message is checked both on the
    // component and on the label.
    Make(
        "Item { DebugConsole { outputText: text } Label { id: text; objectName: \"Output\"; width: 400; height: 60 } "
        "}");
    auto* console = FindInScene<DebugConsole>();
    ASSERT_TRUE(console);

    CLog::Log("first");
    CLog::Log("second");
    EXPECT_EQ(console->Output(), "second");
    EXPECT_EQ(Find<Label>("Output")->Text(), "second");

    // The switch is static and outlives this test, so it goes back to false right after the one
    // message. Left on, it would also silence consoles in later tests.
    DebugConsole::DisableLogHandling = true;
    CLog::Log("third");
    DebugConsole::DisableLogHandling = false;
    EXPECT_EQ(console->Output(), "second");

    // A direct call can supply a stack text, which the plain CLog::Log calls above do not pass.
    console->HandleLog("thrown", "at Lantern.Light()", DebugLogType::Exception);
    EXPECT_EQ(console->Stack(), "at Lantern.Light()");
}

TEST_F(DebugConsoleTest, AnEntryIsColouredByItsKindOfMessage) {
    Make(
        "Item { DebugConsoleEntry { textField: text; panelImage: panel } Picture { id: panel; objectName: \"Panel\" }"
        " Label { id: text; width: 400; height: 60 } }");
    auto* entry = FindInScene<DebugConsoleEntry>();
    auto* panel = Find<Picture>("Panel");

    entry->SetTextContent("disk full");
    EXPECT_EQ(entry->TextContent(), "disk full");
    // The value 9 is cast to a kind outside the named ones and must fall back to white. Error
    // comes a second time, after white, to show that one entry can change its colour back.
    const std::pair<DebugLogType, QColor> cases[] = {
        {DebugLogType::Error, Qt::red},      {DebugLogType::Exception, Qt::red},
        {DebugLogType::Warning, Qt::yellow}, {DebugLogType::Assert, Qt::yellow},
        {DebugLogType::Log, Qt::white},      {static_cast<DebugLogType>(9), Qt::white},
        {DebugLogType::Error, Qt::red},
    };
    for (const auto& [type, colour] : cases) {
        entry->SetLogType(type);
        EXPECT_EQ(panel->Color(), colour) << ToString(type);
    }
}

TEST_F(DebugConsoleTest, AStarterRunsItsCallsOnceWhenItStarts) {
    Make(
        "Item { id: root; objectName: \"Root\"; property int calls: 0; DebugActionStarter { onStart: () => "
        "root.calls++ } }");
    // Three steps still leave the counter at 1, so the starter fires at its start and not on each
    // frame.
    Step(3);
    EXPECT_EQ(Find("Root")->property("calls").toInt(), 1);
}

using DeveloperMenuTest = GameTest;

TEST_F(DeveloperMenuTest, TheMenuTakesItselfAwayAndItsHotspotEntriesStillWork) {
    StartGame();
    EXPECT_EQ(FindObject("DeveloperMenu", Search::All), nullptr);
    EXPECT_EQ(FindInScene<HotspotListPopulator>(Search::All), nullptr);
    EXPECT_EQ(FindInScene<DebugConsole>(Search::All), nullptr);

    QQuickItem* list = Make(
        "Item { id: list; width: 600; height: 400; HotspotListPopulator { content: list; entry: HotspotListRow {} } }");
    const auto& progress = *Player().ProgressState;
    std::optional<GameLogic::HotspotId> closed;
    // Keeps the last hotspot that is neither visible nor completed, since only such a one can show
    // the change from closed to open. If there were none, the optional would stay empty and the
    // assertion below would stop the test before it is dereferenced.
    for (const GameLogic::HotspotDefinition& hotspot : Player().Config().HotspotDefinitions.Values()) {
        if (!progress.IsHotspotVisible(hotspot.Id) && !progress.HasHotspotBeenCompleted(hotspot.Id))
            closed = hotspot.Id;
    }
    ASSERT_TRUE(closed);
    RequireComponent<HotspotListPopulator>(list)->Populate({*closed});
    ASSERT_EQ(ChildCount(list), 1);
    auto* entry = GetComponentInChildren<HotspotListEntry>(list);
    EXPECT_EQ(entry->HotspotId(), *closed);
    // Labels are looked up again on each call, so the text is the current one. The button's label
    // is the last one found under the list.
    const auto buttonText = [&] { return GetComponentsInChildren<Label>(list).back()->Text(); };

    entry->ActivateHotspot();
    EXPECT_TRUE(Player().ProgressState->IsHotspotVisible(*closed));
    EXPECT_EQ(buttonText(), "Unlocked");
    Advance(2);

    // Once it is open, the map only warns, and the camera goes there all the same.
    entry->ActivateHotspot();
    // The second activation leaves the hotspot open and the button text as it was; the logged
    // warning is the visible difference from the first.
    EXPECT_THAT(LogWarnings(), testing::Contains(testing::HasSubstr("already visible or completed")));
    EXPECT_EQ(buttonText(), "Unlocked");
}

} // namespace
} // namespace Client
