/*
 * Registers one debug popup in the caller's list, pairing its menu tag with a name.
 */
#include "client/debug/popups/debug_popups.h"

#include "client/ui/popups/popup_list.h"

namespace Client {

void RegisterDebugPopups(PopupList& popups) {
    popups.Add(MenuTags::debugInhousePopupMenuTag, "debug_game_event_popup");
}

} // namespace Client
