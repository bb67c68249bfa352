// Opening the terms and the two popups of an account's deletion. The server deletes the account: the client only asks
// it to, or to call it off, and shows the state that the server has put into the player.
#pragma once

#include <functional>
#include <string_view>

namespace Client {

class MenuController;

/// The way to customer support, given the context of the question. Empty where the game has none, and then the
/// popups offer none.
using ContactSupport = std::function<void(std::string_view context)>;

inline constexpr std::string_view AccountDeleteConfirmSupportContext = "account_delete_confirm";
inline constexpr std::string_view AccountDeleteScheduledSupportContext = "account_delete_scheduled";

/// Asks until the player accepts; the only way out is to accept.
void ShowTOSv2PopupMenu(MenuController& menus);

/// Only while the player's account is not scheduled for deletion; otherwise it shows when it will be.
void ShowAccountDeleteConfirmPopup(MenuController& menus, ContactSupport contactSupport = {});

/// Needs a session. A player who asked for the deletion can call it off only on the loading screen; outside it the
/// popup reloads the game.
void ShowAccountDeleteScheduledPopup(MenuController& menus, bool userInitiated, bool fromGameLoading,
                                     ContactSupport contactSupport = {});
/// With the flags that the player's own state gives.
void ShowAccountDeleteScheduledPopup(MenuController& menus, bool fromGameLoading, ContactSupport contactSupport = {});

} // namespace Client
