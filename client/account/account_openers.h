// The messages about an account that cannot be played. The player cannot close them: each has one way on.
#pragma once

namespace Client {

class MenuController;

/// The server does not let this device in, and its credentials are gone. The way on is a new guest account.
void ShowSignedOutMessage(MenuController& menus);

/// Needs a session. A player who asked for the deletion can call it off on the loading screen; in every other case the
/// button starts a new session.
void ShowAccountDeleteScheduledPopup(MenuController& menus, bool fromGameLoading);

} // namespace Client
