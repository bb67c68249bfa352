// The question whether the player enjoys the game, and its follow-up.
#pragma once

#include <string_view>

namespace Client {

class PopupList;

namespace MenuTags {

inline constexpr std::string_view ratingPopupMenuTag = "ratingPopupMenu";
inline constexpr std::string_view feedbackPopupMenuTag = "feedbackPopupMenu";

} // namespace MenuTags

void RegisterRatingPopups(PopupList& popups);

} // namespace Client
