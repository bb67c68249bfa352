/*
 * Fills the inbox row of a general mail and passes its clicks on to the callbacks given with it.
 * Awake sets the texts that do not depend on the mail, and Initialize works out from the rewards,
 * status and last day whether the mail may be deleted. The row itself neither opens nor deletes a
 * mail.
 */
#include "client/tasks_inbox/inbox/generic_inbox_item.h"

#include "client/app/session/vantor_client.h"
#include "client/ui/texts/loc_man.h"
#include "logic/mail/inbox_item_status.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void GenericInboxItem::Awake() {
    _labelButtonText->SetText(QString::fromStdString(LocMan::Get("Inbox_Read")));
    _timerText->SetText(QString());
}

void GenericInboxItem::Initialize(MailMessage mail, MailAction onRead, MailAction onDelete) {
    _message = std::move(mail);
    _item = dynamic_cast<const QuilloryInGameMail*>(_message->Contents().Get());
    _readCallback = std::move(onRead);
    _deleteCallback = std::move(onDelete);
    if (!_item) return;

    // With no rewards, or with rewards already claimed, the delete button shows and the timer
    // stays empty even if the mail has a last day.
    const bool losesNothing = _message->Rewards().empty() || _message->Status() == InboxItemStatus::Actioned;
    if (losesNothing) {
        SetActive(_deleteButton, true);
    } else if (_item->EndDay < 1) {
        // These are unclaimed rewards that do not run out: with EndDay 0 there is no delete
        // button, so they cannot be thrown away from this row.
        SetActive(_deleteButton, false);
    } else {
        SetActive(_deleteButton, true);
        if (const Ptr<PlayerModel> player = VantorClient::PlayerModel()) {
            _timerText->SetText(QString::fromStdString(
                LocMan::Get("Ends_InNoNewLine") + " " +
                LocMan::GetFormattedDeltaTime(InboxTexts::UntilLocalDay(*player, _item->EndDay))));
        }
    }
    _titleText->SetText(QString::fromStdString(LocMan::ToLocalizedDisplayText(_item->ExcerptTopic)));
    _descriptionText->SetText(QString::fromStdString(LocMan::ToLocalizedDisplayText(_item->ExcerptContent)));
    _dateLabel->SetText(InboxTexts::SentDate(*_message));
    // The inbox is filled again when a mail's popup closes, so a mail just read shows it is open.
    if (_envelope)
        _envelope->SetSource(_message->Status() == InboxItemStatus::Unread ? "icons/mail" : "icons/mail_read");
}

void GenericInboxItem::ReadButtonClicked() {
    // The local copy keeps the callable alive while it runs, even if the call destroys this row.
    const MailAction read = _readCallback;
    if (read && _message) read(_message);
}

void GenericInboxItem::DeleteButtonClicked() {
    const MailAction remove = _deleteCallback;
    if (remove && _message) remove(_message);
}

} // namespace Client
