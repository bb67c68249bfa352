/*
 * Picks the template and row class for a mail and initializes the new row with what it needs to
 * react to clicks. General and personality survey rows get callbacks that open popups, while the
 * other two kinds get the menu controller itself. A mail that fits no kind ends in an exception.
 */
#include "client/tasks_inbox/inbox/inbox_item_factory.h"

#include "client/tasks_inbox/inbox/generic_inbox_item.h"
#include "client/tasks_inbox/inbox/inbox_openers.h"
#include "client/tasks_inbox/inbox/mail_contents.h"
#include "client/tasks_inbox/inbox/survey_inbox_items.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/mail/survey_mail.h"
#include "sdk/core/exceptions.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

std::string TextForm(const MailMessage& mail) {
    const Shared<const QuilloryMailContents> contents = mail->Contents();
    return contents ? contents->Description() : std::string("null");
}

} // namespace

InboxItem* InboxItemFactory::Create(const MailMessage& mail, const PlayerModel& player, MenuController& menus) {
    // The callbacks hold the controller by reference, so it has to outlive the rows that keep
    // them.
    const auto read = [&menus](const MailMessage& message) { ShowInboxItem(menus, message); };
    const auto remove = [&menus](const MailMessage& message) { DeleteInboxItem(menus, message); };

    // The tests ask for the exact kind, so contents of a derived class do not fall into the branch
    // of their base, and the order of the branches does not matter.
    if (ContentsExactlyOf<SurveyInGameMail>(mail)) {
        auto* row = Instantiate<SurveyInboxItem>(_surveyInboxItem.Get(), _targetParent);
        row->Initialize(mail, menus);
        return row;
    }
    if (ContentsExactlyOf<QuilloryInGameMail>(mail)) {
        auto* row = Instantiate<GenericInboxItem>(_genericInboxItem.Get(), _targetParent);
        row->Initialize(mail, read, remove);
        return row;
    }
    if (ContentsExactlyOf<WebViewMail>(mail)) {
        auto* row = Instantiate<WebViewInboxItem>(_webViewInboxItem.Get(), _targetParent);
        row->Initialize(mail, menus);
        return row;
    }
    if (ContentsExactlyOf<Traits12SurveyInGameMail>(mail)) {
        auto* row = Instantiate<Traits12SurveyInboxItem>(_traits12SurveyInboxItem.Get(), _targetParent);
        row->Initialize(
            mail, player, [&menus](const MailMessage& message) { ShowTraits12InboxItem(menus, message); }, remove);
        return row;
    }
    // InboxPopup does not catch this, so a new kind of mail needs a branch here before it can be
    // listed.
    throw Vantor::InvalidOperationException(
        Vantor::Format("Unknown mail message type for [message={0}]", TextForm(mail)));
}

} // namespace Client
