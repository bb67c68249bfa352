// The popups of the task lists (the merge goals of the map and the daily to-do list) and of the codex.
#pragma once

#include <string_view>

namespace Client {

class PopupList;

namespace MenuTags {

inline constexpr std::string_view mergeGoalsPopupMenuTag = "mergeGoalsPopupMenu";
inline constexpr std::string_view inboxPopupMenuTag = "inboxPopupMenu";
inline constexpr std::string_view inboxMessagePopupMenuTag = "inboxMessagePopupMenu";
inline constexpr std::string_view traits12inboxMessagePopupMenuTag = "traits12inboxMessagePopupMenuTag";
inline constexpr std::string_view deleteMailPopupMenuTag = "deleteMailPopupMenuTag";
inline constexpr std::string_view dailyTasksPopupMenuTag = "dailyTasksPopupMenu";
inline constexpr std::string_view dailyTodoPopupMenuTag = "dailyTodoPopup";
inline constexpr std::string_view webViewMenuTag = "webViewPopup";
inline constexpr std::string_view codexPopup = "codexPopup";
inline constexpr std::string_view codexCategoryPopup = "codexCategoryPopup";
inline constexpr std::string_view codexCombinedPopup = "codexCombinedPopup";

} // namespace MenuTags

void RegisterTasksInboxPopups(PopupList& popups);

} // namespace Client
