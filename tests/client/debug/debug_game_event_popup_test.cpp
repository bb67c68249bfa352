/*
 * Opens the debug in-house popup in a running game, adds two rows by hand and checks what they
 * show and what a press sends back. The menu state is built from the current player and moved into
 * the menu controller; the popup is then looked up in the scene, and both rows report through one
 * shared callback into a local list.
 */
#include <gmock/gmock.h>

#include "client/debug/popups/debug_game_event_popup.h"
#include "client/debug/popups/debug_popups.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/scene/lookup.h"
#include "logic/config/shared_game_config.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace Engine;

using DebugGameEventPopupTest = GameTest;

TEST_F(DebugGameEventPopupTest, ARowNamesItsChoiceAndHandsItToItsCallback) {
    StartGame();
    DebugGameEventMenuState state = DebugGameEventMenuState::ForCurrentPlayer(*MenuController::Instance());
    // Both lists must be as long as the player's config tables. The sizes are read here because
    // the state is moved into Open below.
    EXPECT_EQ(state.BoardEvents.size(), static_cast<size_t>(Player().Config().BoardEvents.Count()));
    EXPECT_EQ(state.ShopEvents.size(), static_cast<size_t>(Player().Config().ShopEvents.Count()));
    MenuController::Instance()->Open(MenuTags::debugInhousePopupMenuTag, std::move(state));
    Advance(0.6);
    auto* popup = FindInScene<DebugGameEventPopup>();
    ASSERT_TRUE(popup);

    std::vector<std::pair<bool, std::string>> pressed;
    const auto callback = [&pressed](bool isActive, GameLogic::EventId id) {
        pressed.emplace_back(isActive, id.Value());
    };
    const auto fair = GameLogic::EventId::FromString("Fair");
    // One row gets an end time and the other std::nullopt, which covers both forms of the status
    // text: the first ends in the time left, the second in a bare space.
    popup->AddItem()->Initialize(true, "Fair", "Running", Player().CurrentTime() + Vantor::VantDuration::FromHours(2),
                                 fair, callback);
    popup->AddItem()->Initialize(false, "Jam", "Ended", std::nullopt, GameLogic::EventId::FromString("Jam"), callback);
    Advance(0.1);
    Screenshot("debug_game_event_popup");

    const auto texts = [](QQuickItem* row) {
        std::vector<QString> shown;
        for (const char* name : {"EventName", "EventStatus"})
            shown.push_back(RequireComponent<Label>(FindChild(row, name))->Text());
        return shown;
    };
    // Rows come back in the order they were added, and the size check guards the two index
    // accesses.
    ASSERT_EQ(popup->InstantiatedItems().size(), 2u);
    QQuickItem* running = popup->InstantiatedItems()[0]->Object();
    QQuickItem* ended = popup->InstantiatedItems()[1]->Object();
    EXPECT_THAT(texts(running), testing::ElementsAre("Fair>", "Running -2h 0m"));
    EXPECT_THAT(texts(ended), testing::ElementsAre("Jam>", "Ended "));

    Click(FindChild(running, "EventAction"));
    Click(FindChild(ended, "EventAction"));
    EXPECT_THAT(pressed,
                testing::ElementsAre(std::pair(true, std::string("Fair")), std::pair(false, std::string("Jam"))));
}

} // namespace
} // namespace Client
