/*
 * Enters the HUD's popup in the given list, pairing its menu tag with "player_level_popup".
 */
#include "client/ui/hud/hud_popups.h"

#include "client/ui/popups/popup_list.h"

namespace Client {

void RegisterHudPopups(PopupList& popups) {
    popups.Add(MenuTags::playerLevelPopupMenuTag, "player_level_popup");
}

} // namespace Client
