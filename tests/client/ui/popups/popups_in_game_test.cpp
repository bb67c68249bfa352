/*
 * Drives a started game through its interface and reads the result from the scene. One test opens
 * an alert and a popup together and closes the popup by a click; the other restarts the game with
 * a live countdown on screen.
 */
#include "client/ui/items/item_frame.h"
#include "client/ui/popups/alert_message.h"
#include "client/ui/popups/template_popup.h"
#include "client/ui/timers/timer_control.h"
#include "logic/board/item_type.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace Engine;
using Vantor::VantDuration;

using PopupsInGameTest = GameTest;

TEST_F(PopupsInGameTest, TheMainSceneShowsPopupsAndAlerts) {
    StartGame();
    MenuController& menus = *MenuController::Instance();
    MessagingController::Instance()->ShowAlertMessage("This item has already reached its highest level.");
    Advance(0.5);
    ScreenshotEachShape("alert");
    ShowTemplatePopupMenu(menus);
    Advance(0.5);
    ScreenshotEachShape("template_popup");
    // The alert must outlast both waits, one second in all, and stay active beside the open menu.
    EXPECT_TRUE(menus.HasMenuOpen() && IsActive(Find("Alert")));

    Click(Vector2{540, 60});
    Advance(0.5);
    EXPECT_FALSE(menus.HasMenuOpen());
}

TEST_F(PopupsInGameTest, TheGameCanEndWithAnItemAndACountdownOnScreen) {
    StartGame();
    QQuickItem* row = Make("Row { ItemCell {} TimerBadge {} }", Find("PopupStack"));
    GetComponentInChildren<ItemFrame>(row)->SetItem(*Player().Config().LookupItem(GameLogic::ItemType::Flower_02));
    auto* timer = GetComponentInChildren<TimerControl>(row);
    timer->Initialize(Player().CurrentTime() + VantDuration::FromMinutes(30));
    EXPECT_EQ(GetComponentInChildren<Label>(timer)->Text(), "30m");

    // The row is still in the scene here, so the restart itself has to remove the item and its
    // running timer.
    Restart();
    EXPECT_EQ(FindInScene<ItemFrame>(), nullptr);
}

} // namespace
} // namespace Client
