/*
 * Adds two entries to the popup list, each pairing a menu tag with a name.
 */
#include "client/ui/popups/message_popups.h"

#include "client/ui/popups/popup_list.h"

namespace Client {

void RegisterMessagePopups(PopupList& popups) {
    popups.Add(MenuTags::genericPopupMenuTag, "generic_popup");
    popups.Add(MenuTags::templatePopupMenuTag, "template_popup");
}

} // namespace Client
