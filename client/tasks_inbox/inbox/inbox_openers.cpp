/*
 * Gathers what each inbox popup needs into its state and opens it through the menu controller. The
 * HUD button leads to the inbox itself; its rows lead to the others, which have the current popup
 * hidden first.
 */
#include "client/tasks_inbox/inbox/inbox_openers.h"

#include "client/app/session/vantor_client.h"
#include "client/board/flights/reward_animation_controller.h"
#include "client/tasks_inbox/inbox/delete_message_popup.h"
#include "client/tasks_inbox/inbox/inbox_message_popup.h"
#include "client/tasks_inbox/inbox/inbox_popup.h"
#include "client/tasks_inbox/inbox/survey_inbox_items.h"
#include "client/tasks_inbox/inbox/traits12_message_popup.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"

namespace Client {

void ShowInboxPopup(MenuController& menus) {
    const Vantor::Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
    IMailBox* box = SceneMailBox();
    // Both are needed: the popup lists the box's mails and filters them by player.
    if (!player || !box) return;

    menus.Open(MenuTags::inboxPopupMenuTag, InboxPopupState{.MailBox = box, .Player = player});
}

void ShowInboxItem(MenuController& menus, const MailMessage& mail) {
    // The player and the animations may be null here; the popup tests for them before use.
    menus.Open(MenuTags::inboxMessagePopupMenuTag,
               InboxMessagePopupMenuState{.MessageItem = mail,
                                          .Player = VantorClient::PlayerModel(),
                                          .RewardsAnimations = RewardAnimationController::Instance()},
               CurrentPopup::HidesFirst);
}

void ShowTraits12InboxItem(MenuController& menus, const MailMessage& mail) {
    // The lambda copies the mail handle, so the survey can be started after this function has
    // returned and the caller's reference is gone.
    menus.Open(MenuTags::traits12inboxMessagePopupMenuTag,
               Traits12InboxMessagePopupMenuState{.MailMessage = mail,
                                                  .Player = VantorClient::PlayerModel(),
                                                  .StartTraits12Survey = [mail] { StartTraits12Survey(mail); }},
               CurrentPopup::HidesFirst);
}

void DeleteInboxItem(MenuController& menus, const MailMessage& mail) {
    // The state's constructor supplies the action that deletes the mail.
    menus.Open(MenuTags::deleteMailPopupMenuTag, DeleteMessagePopupMenuState(mail), CurrentPopup::HidesFirst);
}

} // namespace Client
