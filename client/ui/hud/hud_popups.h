// The popups that the HUD opens: the player's level and the end of the content.
#pragma once

namespace Client {

class PopupList;

void RegisterHudPopups(PopupList& popups);

} // namespace Client
