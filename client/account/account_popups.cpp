/*
 * Adds the account popups to the list that the caller passes in, pairing each menu tag with a
 * name. The list is changed in place, and a new account popup needs its own pair here to be in it.
 */
#include "client/account/account_popups.h"

#include "client/ui/popups/popup_list.h"

namespace Client {

void RegisterAccountPopups(PopupList& popups) {
    popups.Add(MenuTags::settingsPopupMenuTag, "settings_popup");
    popups.Add(MenuTags::chooseLanguagePopupMenuTag, "choose_language_popup");
    popups.Add(MenuTags::notificationWhiteListPopupMenuTag, "notifications_popup");
    popups.Add(MenuTags::socialAuthConflictPopupMenuTag, "resolve_social_conflict_popup");
    popups.Add(MenuTags::socialAuthConfirmPopupMenuTag, "confirm_social_auth_popup");
    popups.Add(MenuTags::authenticationPopupMenuTag, "authentication_popup");
    popups.Add(MenuTags::authenticationErrorPopupMenuTag, "authentication_error_popup");
}

} // namespace Client
