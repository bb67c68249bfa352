// The question whether the player enjoys the game, and its follow-up.
#pragma once

namespace Client {

class PopupList;

void RegisterRatingPopups(PopupList& popups);

} // namespace Client
