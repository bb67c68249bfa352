/*
 * Registers the popups of garage clean-ups, pairing each menu tag with the name it is listed
 * under.
 */
#include "client/events/cleanup/cleanup_popups.h"

#include "client/ui/popups/popup_list.h"

namespace Client {

void RegisterCleanupPopups(PopupList& popups) {
    popups.Add(MenuTags::garageCleanupEventPopup, "garage_cleanup_event_menu");
    popups.Add(MenuTags::garageCleanupInfoPopup, "garage_cleanup_info_menu");
}

} // namespace Client
