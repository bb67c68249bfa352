/*
 * Ties the menu tags of the task lists, the inbox, the codex and the web view to the names of
 * their popups.
 */
#include "client/tasks_inbox/tasks_inbox_popups.h"

#include "client/ui/popups/popup_list.h"

namespace Client {

// Code that opens a menu, such as ShowMergeGoalsPopupMenu, passes only the tag. The tag's text and
// the popup's name need not match, so either can differ freely.
void RegisterTasksInboxPopups(PopupList& popups) {
    popups.Add(MenuTags::dailyTodoPopupMenuTag, "daily_todo_popup");
    popups.Add(MenuTags::mergeGoalsPopupMenuTag, "merge_goals_popup");
    popups.Add(MenuTags::codexCombinedPopup, "codex_combined_popup");
    popups.Add(MenuTags::codexCategoryPopup, "codex_category_popup");
    popups.Add(MenuTags::codexPopup, "codex_popup");
    popups.Add(MenuTags::dailyTasksPopupMenuTag, "daily_tasks_popup");
    popups.Add(MenuTags::inboxPopupMenuTag, "inbox_popup");
    popups.Add(MenuTags::inboxMessagePopupMenuTag, "inbox_message_popup");
    popups.Add(MenuTags::traits12inboxMessagePopupMenuTag, "traits12_message_popup");
    popups.Add(MenuTags::deleteMailPopupMenuTag, "delete_message_popup");
    popups.Add(MenuTags::webViewMenuTag, "web_view_popup");
}

} // namespace Client
