// The developer tools' popups.
#pragma once

namespace Client {

class PopupList;

void RegisterDebugPopups(PopupList& popups);

} // namespace Client
