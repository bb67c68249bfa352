#include "client/tasks_inbox/daily_tasks/daily_tasks_hud_button.h"

#include "client/tasks_inbox/daily_tasks/daily_tasks_popup.h"
#include "client/ui/hud/hud_button_taps.h"

namespace Client {

namespace {

void OpenDailyTasks(QQuickItem&) {
    if (MenuController* menus = MenuController::Instance()) ShowDailyTasksMenu(*menus);
}

constexpr HudButtonTap Buttons[] = {{"DailyTasks", HudTap::WithoutPopup, &OpenDailyTasks}};

} // namespace

void DailyTasksHudButton::Awake() {
    _registration = HudButtonTaps::Register(Buttons);
}

} // namespace Client
