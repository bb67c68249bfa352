// A row of the inbox, of whichever kind of mail it shows, and the little helpers that every row uses.
#pragma once

#include <QString>

#include "client/tasks_inbox/inbox/mail_box.h"
#include "engine/scene/component.h"

namespace Client {

class InboxItem : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    const MailMessage& Message() const { return _message; }

protected:
    MailMessage _message;
};

namespace InboxTexts {

/// The day on which the mail was sent, in the device's short date format.
QString SentDate(const GameLogic::IMailMessage& mail);
/// What is left until local day `endDay` begins, at the player's present offset from UTC; nothing once it has begun,
/// so that a countdown stops at zero. The mail stays valid through that day, its last, and is deleted after it.
Vantor::VantDuration UntilLocalDay(const GameLogic::PlayerModel& player, int64_t endDay);

} // namespace InboxTexts

} // namespace Client
