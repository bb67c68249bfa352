// The shop's popups, for the game's list.
#pragma once

namespace Client {

class PopupList;

void RegisterShopPopups(PopupList& popups);

} // namespace Client
