// Makes the inbox row for a mail, by the exact kind of the mail's contents.
#pragma once

#include "client/tasks_inbox/inbox/inbox_item.h"
#include "client/ui/popups/menu_controller.h"

namespace Client {

class InboxItemFactory : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, targetParent)
    ENGINE_REFERENCE(Engine::Template, surveyInboxItem)
    ENGINE_REFERENCE(Engine::Template, genericInboxItem)
    ENGINE_REFERENCE(Engine::Template, webViewInboxItem)
    ENGINE_REFERENCE(Engine::Template, traits12SurveyInboxItem)

public:
    /// Throws for contents of no kind that the inbox knows.
    InboxItem* Create(const MailMessage& mail, const GameLogic::PlayerModel& player, MenuController& menus);
};

} // namespace Client
