// The popups of the events folder that the popup stack finds by their tag. Those of which each event has its own, as
// the event shop, are made from their event's art instead.
#pragma once

#include <string_view>

namespace Client {

class PopupList;

namespace MenuTags {

inline constexpr std::string_view eventCalendarPopupMenuTag = "eventCalendarPopupMenu";
inline constexpr std::string_view eventProgressPopupMenuTag = "eventProgressPopupMenuTag";
// Each event has a popup of its own under these, followed by the event's id.
inline constexpr std::string_view eventShopMenuTag = "eventShopPopup";
inline constexpr std::string_view seasonalEventTeaseMenuTag = "seasonalEventTeasePopup";
inline constexpr std::string_view seasonalEventStartMenuTag = "seasonalEventStartPopup";
inline constexpr std::string_view seasonalShopEventEndMenuTag = "seasonalShopEventEndMenuTag";
inline constexpr std::string_view seasonalBoardEventEndMenuTag = "seasonalBoardEventEndMenuTag";
inline constexpr std::string_view seasonalEventIntroMenuTag = "seasonalEventIntroMenuTag";
inline constexpr std::string_view seasonalEventInfoTag = "seasonalEventInfoTag";
inline constexpr std::string_view seasonalEventExtendMenuTag = "seasonalEventExtendMenuTag";
inline constexpr std::string_view seasonalEventRewardInfoPopup = "seasonalEventRewardInfoPopup";
inline constexpr std::string_view seasonalEventChestInfoPopup = "seasonalEventChestInfoPopup";
inline constexpr std::string_view seasonalEventRewardClaimPopup = "seasonalEventRewardClaimPopup";

} // namespace MenuTags

void RegisterEventPopups(PopupList& popups);

} // namespace Client
