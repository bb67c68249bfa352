// Gathers the HUD button lists of the screen folders, under the names by which their views ask for them. A new screen
// folder adds its list here; a new button of a folder goes into that folder's list.
#include <algorithm>

#include "client/board/board_hud_buttons.h"
#include "client/map/decorations/decoration_hud_button.h"
#include "client/shop/popup/shop_hud_buttons.h"
#include "client/tasks_inbox/codex/codex_hud_buttons.h"
#include "client/tasks_inbox/daily_tasks/daily_tasks_hud_button.h"
#include "client/tasks_inbox/todo/todo_hud_button.h"
#include "client/ui/hud/screen_hud_buttons.h"
#include "client/ui/navigation/hud_button_taps.h"

namespace Client {

namespace {

struct ScreenList {
    std::string_view Screen;
    std::span<const HudButtonTap> (*Taps)();
};

constexpr ScreenList Lists[] = {
    {"Board", &BoardHudButtonTaps},           {"Shop", &ShopHudButtonTaps}, {"Codex", &CodexHudButtonTaps},
    {"DailyTasks", &DailyTasksHudButtonTaps}, {"ToDo", &ToDoHudButtonTaps}, {"Decoration", &DecorationHudButtonTaps},
};

} // namespace

std::span<const HudButtonTap> ScreenHudButtonTaps(std::string_view screen) {
    const auto found = std::ranges::find(Lists, screen, &ScreenList::Screen);
    return found == std::end(Lists) ? std::span<const HudButtonTap>() : found->Taps();
}

} // namespace Client
