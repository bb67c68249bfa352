// The popups of offers.
#pragma once

#include <string_view>

namespace Client {

class PopupList;

namespace MenuTags {

inline constexpr std::string_view shopOffersPopupMenuTag = "shopOffersShopPopupMenu";
inline constexpr std::string_view shopOfferGroupsPopupMenuTag = "shopOfferGroupsPopup";

} // namespace MenuTags

void RegisterOffersPopups(PopupList& popups);

} // namespace Client
