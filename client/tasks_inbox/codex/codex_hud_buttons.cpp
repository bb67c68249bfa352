/*
 * Supplies the codex button's entry for the HUD tap table; the returned span views a static array,
 * so it stays valid.
 */
#include "client/tasks_inbox/codex/codex_hud_buttons.h"

#include "client/tasks_inbox/codex/codex_openers.h"

namespace Client {

namespace {

void OpenCodex(QQuickItem&) {
    if (MenuController* menus = MenuController::Instance()) ShowCodexCombinedPopupMenu(*menus);
}

constexpr HudButtonTap Buttons[] = {{"Codex", HudTap::WithoutPopup, &OpenCodex}};

} // namespace

std::span<const HudButtonTap> CodexHudButtonTaps() {
    return Buttons;
}

} // namespace Client
