#include "client/tasks_inbox/inbox/inbox_item_factory.h"

#include "client/tasks_inbox/inbox/generic_inbox_item.h"
#include "client/tasks_inbox/inbox/inbox_openers.h"
#include "client/tasks_inbox/inbox/survey_inbox_items.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/mail/survey_mail.h"
#include "sdk/core/exceptions.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

template <class T>
bool Is(const QuilloryMailContents* contents) {
    return contents && typeid(*contents) == typeid(T);
}

std::string TextForm(const MailMessage& mail) {
    const Shared<const QuilloryMailContents> contents = mail->Contents();
    return contents ? contents->Description() : std::string("null");
}

} // namespace

InboxItem* InboxItemFactory::Create(const MailMessage& mail, const PlayerModel& player, MenuController& menus) {
    const Shared<const QuilloryMailContents> contents = mail->Contents();
    const QuilloryMailContents* kind = contents.Get();
    const auto read = [&menus](const MailMessage& message) { ShowInboxItem(menus, message); };
    const auto remove = [&menus](const MailMessage& message) { DeleteInboxItem(menus, message); };

    if (Is<SurveyInGameMail>(kind)) {
        auto* row = Instantiate<SurveyInboxItem>(_surveyInboxItem.Get(), _targetParent);
        row->Initialize(mail, menus);
        return row;
    }
    if (Is<QuilloryInGameMail>(kind)) {
        auto* row = Instantiate<GenericInboxItem>(_genericInboxItem.Get(), _targetParent);
        row->Initialize(mail, read, remove);
        return row;
    }
    if (Is<WebViewMail>(kind)) {
        auto* row = Instantiate<WebViewInboxItem>(_webViewInboxItem.Get(), _targetParent);
        row->Initialize(mail, menus);
        return row;
    }
    if (Is<Traits12SurveyInGameMail>(kind)) {
        auto* row = Instantiate<Traits12SurveyInboxItem>(_traits12SurveyInboxItem.Get(), _targetParent);
        row->Initialize(
            mail, player, [&menus](const MailMessage& message) { ShowTraits12InboxItem(menus, message); }, remove);
        return row;
    }
    throw Vantor::InvalidOperationException(
        Vantor::Format("Unknown mail message type for [message={0}]", TextForm(mail)));
}

} // namespace Client
