// The popups of the estate map.
#pragma once

namespace Client {

class PopupList;

void RegisterMapPopups(PopupList& popups);

} // namespace Client
