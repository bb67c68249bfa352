// Opening the terms and the two popups of an account's deletion. The server deletes the account: the client only asks
// it to, or to call it off, and shows the state that the server has put into the player.
#pragma once

namespace Client {

class MenuController;

/// Asks until the player accepts; the only way out is to accept.
void ShowTOSv2PopupMenu(MenuController& menus);

/// Only while the player's account is not scheduled for deletion; otherwise it shows when it will be.
void ShowAccountDeleteConfirmPopup(MenuController& menus);

/// Needs a session. A player who asked for the deletion can call it off only on the loading screen; outside it the
/// popup reloads the game.
void ShowAccountDeleteScheduledPopup(MenuController& menus, bool userInitiated, bool fromGameLoading);

} // namespace Client
