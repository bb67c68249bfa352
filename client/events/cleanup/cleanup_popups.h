// The popups of garage clean-ups.
#pragma once

namespace Client {

class PopupList;

void RegisterCleanupPopups(PopupList& popups);

} // namespace Client
