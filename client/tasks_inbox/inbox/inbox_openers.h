// The ways into the inbox and its mails.
#pragma once

#include "client/tasks_inbox/inbox/mail_box.h"
#include "client/ui/popups/menu_controller.h"

namespace Client {

/// Nothing outside a session or without a mail box in the scene.
void ShowInboxPopup(MenuController& menus);
/// A general mail in full, over the inbox.
void ShowInboxItem(MenuController& menus, const MailMessage& mail);
/// A personality survey in full, from where it is started.
void ShowTraits12InboxItem(MenuController& menus, const MailMessage& mail);
/// Asks before the mail is deleted.
void DeleteInboxItem(MenuController& menus, const MailMessage& mail);

} // namespace Client
