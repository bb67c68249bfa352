// The ways into the codex: the combined popup of the HUD's button, the categories alone, and one category's chains.
#pragma once

#include "client/ui/popups/menu_controller.h"
#include "logic/vocabulary.h"

namespace GameLogic {
struct CodexCategoryInfo;
}

namespace Client {

/// Nothing outside a session.
void ShowCodexCombinedPopupMenu(MenuController& menus);
void ShowCodexCategoryPopupMenu(MenuController& menus);
void ShowCodexPopupMenu(MenuController& menus, Vantor::Ptr<const GameLogic::CodexCategoryInfo> category);

} // namespace Client
