// What the game's top folder gives the kit about the screens.
#pragma once

namespace Client {

class PopupList;

/// Gives the kit the screens' answers (`LinkScreens`).
void LinkScreensToKit();

/// The popups of every screen folder, gathered once.
const PopupList& ScreenPopups();

} // namespace Client
