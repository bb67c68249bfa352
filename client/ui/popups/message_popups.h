// The popups of the kit itself: the generic message and the template of a new popup.
#pragma once

#include <string_view>

namespace Client {

class PopupList;

namespace MenuTags {

inline constexpr std::string_view genericPopupMenuTag = "genericPopupMenu";
inline constexpr std::string_view templatePopupMenuTag = "templatePopupMenu";

} // namespace MenuTags

void RegisterMessagePopups(PopupList& popups);

} // namespace Client
