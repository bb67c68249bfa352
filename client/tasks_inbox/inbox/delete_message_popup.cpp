#include "client/tasks_inbox/inbox/delete_message_popup.h"

#include "client/app/session/vantor_client.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/mail/survey_mail.h"
#include "sdk/features/mail/mail_actions.h"
#include "sdk/model/client/player_client_context.h"

namespace Client {

using namespace GameLogic;

namespace {

/// The title as the mail's row shows it. The game's own mails name their texts by translation keys, which leave the
/// mail's excerpt empty.
std::string ShownTitle(const QuilloryPlayerMailItem& mail) {
    const Vantor::Shared<const QuilloryMailContents> contents = mail.Contents();
    if (const auto* general = dynamic_cast<const QuilloryInGameMail*>(contents.Get()))
        return LocMan::ToLocalizedDisplayText(general->ExcerptTopic);
    if (const auto* survey = dynamic_cast<const Traits12SurveyInGameMail*>(contents.Get()))
        return LocMan::ToLocalizedDisplayText(survey->ExcerptTopic);
    return mail.TitleExcerpt().OrEmpty();
}

} // namespace

DeleteMessagePopupMenuState::DeleteMessagePopupMenuState(MailMessage mail) : MailToDelete(std::move(mail)) {
    PositiveAction = [id = MailToDelete->Id()] {
        if (const auto context = VantorClient::PlayerContext()) context->ExecuteAction(Vantor::PlayerDeleteMail(id));
    };
}

void DeleteMessagePopup::PopulateContent() {
    const DeleteMessagePopupMenuState& state = MenuState();
    _headerLabel->SetText(QString::fromStdString(LocMan::Get("Delete_Message_Topic")));
    _descriptionText->SetText(
        QString::fromStdString(LocMan::GetMailDeleteDescription(ShownTitle(*state.MailToDelete))));
    _buttonDeleteLabelText->SetText(QString::fromStdString(LocMan::Get("Delete_Message_Button")));
}

void DeleteMessagePopup::PositiveActionButton() {
    if (Menus().RefusesClick(this)) return;

    AudioExtensions::Click(SharedAudioPlayer());
    const std::function<void()> remove = MenuState().PositiveAction;
    if (remove) remove();
    Menus().PopMenuAndShowPrevious();
}

} // namespace Client
