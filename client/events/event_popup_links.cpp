/*
 * Keeps one set of popup openers for all callers, made at the first Get; an empty opener ends in a
 * logged warning and no popup.
 */
#include "client/events/event_popup_links.h"

#include "sdk/core/logging/clog.h"

namespace Client {

EventPopupLinks& EventPopupLinks::Get() {
    static EventPopupLinks links;
    return links;
}

void EventPopupLinks::Open(const Opener& opener, std::string_view what, MenuController& menus,
                           GameLogic::EventId eventId) {
    if (!opener) return Vantor::CLog::Warning("No {0} popup for the event {1}", what, eventId);
    opener(menus, eventId);
}

} // namespace Client
