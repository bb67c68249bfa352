// The developer tools' popups.
#pragma once

#include <string_view>

namespace Client {

class PopupList;

namespace MenuTags {

inline constexpr std::string_view debugInhousePopupMenuTag = "debugInhousePopup";

} // namespace MenuTags

void RegisterDebugPopups(PopupList& popups);

} // namespace Client
