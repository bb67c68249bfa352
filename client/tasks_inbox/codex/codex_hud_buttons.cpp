#include "client/tasks_inbox/codex/codex_hud_buttons.h"

#include "client/tasks_inbox/codex/codex_openers.h"
#include "client/ui/hud/hud_button_taps.h"

namespace Client {

namespace {

void OpenCodex(QQuickItem&) {
    if (MenuController* menus = MenuController::Instance()) ShowCodexCombinedPopupMenu(*menus);
}

constexpr HudButtonTap Buttons[] = {{"Codex", HudTap::WithoutPopup, &OpenCodex}};

} // namespace

void CodexHudButtons::Awake() {
    _registration = HudButtonTaps::Register(Buttons);
}

} // namespace Client
