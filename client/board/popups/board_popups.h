// The popups of the board: item and box information, the inventory, and the board's questions and warnings.
#pragma once

namespace Client {

class PopupList;

void RegisterBoardPopups(PopupList& popups);

} // namespace Client
