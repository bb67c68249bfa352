// The popups of the estate map.
#pragma once

#include <string_view>

namespace Client {

class PopupList;

namespace MenuTags {

inline constexpr std::string_view lockedAreaPopupMenuTag = "lockedAreaPopupMenu";
inline constexpr std::string_view endOfContentPopupMenuTag = "endOfContentPopupMenu";
inline constexpr std::string_view decorationSelectionMenuTag = "decorationSelectionPopupMenu";
inline constexpr std::string_view decorationInfoPopup = "decorationInfoPopup";

} // namespace MenuTags

void RegisterMapPopups(PopupList& popups);

} // namespace Client
