// The live source of the inbox: it looks at the player's inbox once a poll interval, validates each mail once when it
// first turns up, and tells its listeners which mails came and went. A mail that failed validation stays hidden for
// the life of the controller.
#pragma once

#include <optional>

#include "client/tasks_inbox/inbox/mail_validator.h"
#include "engine/scene/component.h"
#include "sdk/core/collections/change_tracker.h"

namespace Client {

class MailController : public Engine::Component, public IMailBox {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(float, pollInterval, 1.0f)
    ENGINE_REFERENCE(Client::MailValidator, mailValidator)

public:
    static MailController* Instance();

    const ChangeEvent& OnChange() const override { return _onChange; }
    const MailMessages& Messages() const override { return _visibleMessages; }
    bool IsValidMessage(const MailMessage& mail) const;
    const MailValidator& Validator() const { return *_mailValidator; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine PollMail();

    MailMessages _visibleMessages;
    MailMessages _addedMessages;
    MailMessages _removedMessages;
    std::vector<Vantor::VantGuid> _invalidMessagesIds;
    ChangeEvent _onChange;
    Engine::RoutineHandle _poller;
};

} // namespace Client
