/*
 * Ties the "DailyTasks" HUD button to a handler that opens the daily tasks menu, or does nothing
 * while there is no MenuController.
 */
#include "client/tasks_inbox/daily_tasks/daily_tasks_hud_button.h"

#include "client/tasks_inbox/daily_tasks/daily_tasks_popup.h"

namespace Client {

namespace {

void OpenDailyTasks(QQuickItem&) {
    if (MenuController* menus = MenuController::Instance()) ShowDailyTasksMenu(*menus);
}

constexpr HudButtonTap Buttons[] = {{"DailyTasks", HudTap::WithoutPopup, &OpenDailyTasks}};

} // namespace

std::span<const HudButtonTap> DailyTasksHudButtonTaps() {
    // The span stays valid after the return because the array has static storage.
    return Buttons;
}

} // namespace Client
