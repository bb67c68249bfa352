// The popups of garage clean-ups.
#pragma once

#include <string_view>

namespace Client {

class PopupList;

namespace MenuTags {

inline constexpr std::string_view garageCleanupEventPopup = "garageCleanupEventPopup";
inline constexpr std::string_view garageCleanupInfoPopup = "garageCleanupInfoPopup";

} // namespace MenuTags

void RegisterCleanupPopups(PopupList& popups);

} // namespace Client
