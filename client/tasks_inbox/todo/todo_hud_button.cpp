#include "client/tasks_inbox/todo/todo_hud_button.h"

#include "client/tasks_inbox/todo/daily_todo_popup.h"

namespace Client {

namespace {

void OpenToDoList(QQuickItem&) {
    ShowToDoPopupMenu(*MenuController::Instance());
}

constexpr HudButtonTap Buttons[] = {{"ToDo", HudTap::Always, &OpenToDoList}};

} // namespace

std::span<const HudButtonTap> ToDoHudButtonTaps() {
    return Buttons;
}

} // namespace Client
