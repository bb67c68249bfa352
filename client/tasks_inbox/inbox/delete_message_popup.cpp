/*
 * Shows the title of one mail and deletes that mail once the player agrees. The state comes with a
 * default action made from the mail's id, and the button runs whatever action the state then holds
 * before it closes the popup.
 */
#include "client/tasks_inbox/inbox/delete_message_popup.h"

#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "sdk/features/mail/mail_actions.h"
#include "sdk/model/client/player_client_context.h"

namespace Client {

DeleteMessagePopupMenuState::DeleteMessagePopupMenuState(MailMessage mail) : MailToDelete(std::move(mail)) {
    // Takes the id from the member, as the parameter has been moved from. The captured copy does
    // not depend on where the state lives afterwards.
    PositiveAction = [id = MailToDelete->Id()] {
        if (VantorClient::PlayerContext()) StaticActionExecutor::Instance().ExecuteAction(Vantor::PlayerDeleteMail(id));
    };
}

void DeleteMessagePopup::PopulateContent() {
    const DeleteMessagePopupMenuState& state = MenuState();
    _headerLabel->SetText(QString::fromStdString(LocMan::Get("Delete_Message_Topic")));
    _descriptionText->SetText(
        QString::fromStdString(LocMan::GetMailDeleteDescription(state.MailToDelete->TitleExcerpt().OrEmpty())));
    _buttonDeleteLabelText->SetText(QString::fromStdString(LocMan::Get("Delete_Message_Button")));
}

void DeleteMessagePopup::PositiveActionButton() {
    if (Menus().RefusesClick(this)) return;

    AudioExtensions::Click(SharedAudioPlayer());
    const std::function<void()> remove = MenuState().PositiveAction;
    // An empty action deletes nothing, and the popup closes all the same.
    if (remove) remove();
    Menus().PopMenuAndShowPrevious();
}

} // namespace Client
