/*
 * Enters the map's popups in the list, each as a pair of the tag that opens it and the popup's
 * name.
 */
#include "client/map/map_popups.h"

#include "client/ui/popups/popup_list.h"

namespace Client {

void RegisterMapPopups(PopupList& popups) {
    popups.Add(MenuTags::decorationInfoPopup, "decoration_info_popup");
    popups.Add(MenuTags::decorationSelectionMenuTag, "decoration_selection_popup");
    popups.Add(MenuTags::endOfContentPopupMenuTag, "end_of_content_popup");
    popups.Add(MenuTags::lockedAreaPopupMenuTag, "locked_area_popup");
}

} // namespace Client
