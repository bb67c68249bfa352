// The popups about the player's agreement and the deletion of the player's account.
#pragma once

#include <string_view>

namespace Client {

class PopupList;

namespace MenuTags {

inline constexpr std::string_view acceptTermsMenuTag = "acceptTermsPopup";
inline constexpr std::string_view accountDeleteConfirmPopup = "accountDeleteConfirmPopup";
inline constexpr std::string_view accountDeleteScheduledPopup = "accountDeleteScheduledPopup";

} // namespace MenuTags

void RegisterTermsPopups(PopupList& popups);

} // namespace Client
