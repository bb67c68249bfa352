// The popups that the HUD opens: the player's level.
#pragma once

#include <string_view>

namespace Client {

class PopupList;

namespace MenuTags {

inline constexpr std::string_view playerLevelPopupMenuTag = "playerLevelPopupMenu";

} // namespace MenuTags

void RegisterHudPopups(PopupList& popups);

} // namespace Client
