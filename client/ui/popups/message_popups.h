// The popups of the kit itself: the generic message and the template of a new popup.
#pragma once

namespace Client {

class PopupList;

void RegisterMessagePopups(PopupList& popups);

} // namespace Client
