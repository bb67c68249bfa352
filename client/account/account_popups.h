/*
 * Gives the tags by which the account's popups are opened: a popup's Show function hands its tag
 * and a state to MenuController::Open.
 */
#pragma once

#include <string_view>

namespace Client {

class PopupList;

namespace MenuTags {

inline constexpr std::string_view settingsPopupMenuTag = "settingsPopupMenu";
inline constexpr std::string_view notificationWhiteListPopupMenuTag = "notificationWhiteListPopupMenu";
inline constexpr std::string_view socialAuthConflictPopupMenuTag = "socialAuthConflictPopupMenu";
inline constexpr std::string_view socialAuthConfirmPopupMenuTag = "socialAuthConfirmPopupMenu";
// From here on the values end in "Tag" and those above do not, so use the constant and never spell
// a tag by pattern.
inline constexpr std::string_view chooseLanguagePopupMenuTag = "chooseLanguagePopupMenuTag";
inline constexpr std::string_view authenticationPopupMenuTag = "authenticationPopupMenuTag";
inline constexpr std::string_view authenticationErrorPopupMenuTag = "authenticationErrorPopupMenuTag";

} // namespace MenuTags

void RegisterAccountPopups(PopupList& popups);

} // namespace Client
