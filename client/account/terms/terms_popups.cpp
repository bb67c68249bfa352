/*
 * Pairs the tag that an opener passes to the menu controller with the popup's second name in the
 * given list.
 */
#include "client/account/terms/terms_popups.h"

#include "client/ui/popups/popup_list.h"

namespace Client {

void RegisterTermsPopups(PopupList& popups) {
    popups.Add(MenuTags::acceptTermsMenuTag, "accept_terms_popup");
    popups.Add(MenuTags::accountDeleteConfirmPopup, "account_delete_confirm_popup");
    popups.Add(MenuTags::accountDeleteScheduledPopup, "account_delete_scheduled_popup");
}

} // namespace Client
