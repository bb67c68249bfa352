// The popups of the board: item and box information, the inventory, and the board's questions and warnings.
#pragma once

#include <string_view>

namespace Client {

class PopupList;

namespace MenuTags {

inline constexpr std::string_view itemInfoPopupMenuTag = "itemInfoPopupMenu";
inline constexpr std::string_view boxItemInfoPopupMenuTag = "boxItemInfoPopupMenu";
inline constexpr std::string_view notEnoughSomethingPopupMenuTag = "notEnoughSomethingPopupMenu";
inline constexpr std::string_view buyMoreEnergyMenuTag = "buyMoreEnergyPopupMenu";
inline constexpr std::string_view inventoryPopupMenuTag = "inventoryPopupMenu";
inline constexpr std::string_view confirmationDialogTag = "confirmationDialogPopup";
inline constexpr std::string_view mergeResultConfirmationDialogTag = "mergeResultConfirmationDialogPopup";

} // namespace MenuTags

void RegisterBoardPopups(PopupList& popups);

} // namespace Client
