#include "client/tasks_inbox/todo/todo_hud_button.h"

#include "client/tasks_inbox/todo/daily_todo_popup.h"
#include "client/ui/hud/hud_button_taps.h"

namespace Client {

namespace {

void OpenToDoList(QQuickItem&) {
    ShowToDoPopupMenu(*MenuController::Instance());
}

constexpr HudButtonTap Buttons[] = {{"ToDo", HudTap::Always, &OpenToDoList}};

} // namespace

void ToDoHudButton::Awake() {
    _registration = HudButtonTaps::Register(Buttons);
}

} // namespace Client
