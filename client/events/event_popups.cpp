/*
 * Enters the calendar and progress popups in the given list, each menu tag paired with its popup's
 * name.
 */
#include "client/events/event_popups.h"

#include "client/ui/popups/popup_list.h"

namespace Client {

void RegisterEventPopups(PopupList& popups) {
    popups.Add(MenuTags::eventCalendarPopupMenuTag, "event_calendar_popup");
    popups.Add(MenuTags::eventProgressPopupMenuTag, "event_progress_popup");
}

} // namespace Client
