// The popups about the player's agreement and the deletion of the player's account.
#pragma once

namespace Client {

class PopupList;

void RegisterTermsPopups(PopupList& popups);

} // namespace Client
