// The shop's popups, for the game's list.
#pragma once

#include <string_view>

namespace Client {

class PopupList;

namespace MenuTags {

inline constexpr std::string_view shopPopupMenuTag = "shopPopupMenu";
inline constexpr std::string_view shopWarningOrErrorPopupMenuTag = "shopWarningOrErrorPopupMenu";

/// What a purchase with real money brought, in the reward popup of the events, which the shop opens for no event.
inline constexpr std::string_view purchaseRewardsPopupTag = "purchaseRewardsPopup";

} // namespace MenuTags

void RegisterShopPopups(PopupList& popups);

} // namespace Client
