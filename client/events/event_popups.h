// The popups of the events folder that the popup stack finds by their tag. Those of which each event has its own, as
// the event shop, are made from their event's art instead.
#pragma once

namespace Client {

class PopupList;

void RegisterEventPopups(PopupList& popups);

} // namespace Client
