// The maker's pages that the account's popups link to: the privacy policy and the terms. They open in the player's
// browser; where nothing opens them, as on a machine without one, a message says where they are, so that the button
// never goes unanswered.
#pragma once

#include <functional>
#include <string>

namespace Client::WebPages {

/// The title is already translated.
void Open(const std::string& title, const std::string& address);
/// A game that serves these pages itself shows them with `show`, which is false for an address that it does not serve;
/// an empty one goes back to the browser.
void ShowWith(std::function<bool(const std::string& title, const std::string& address)> show);

} // namespace Client::WebPages
