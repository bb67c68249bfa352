// Decides once which newly arrived mails may be shown: a survey only when its page may be loaded, answers and has not
// expired, a general mail only when it is meant for this device's system.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <functional>

#include "client/tasks_inbox/inbox/mail_box.h"
#include "engine/frame/routine.h"
#include "engine/scene/property.h"

namespace GameLogic {
class SurveyInGameMail;
class QuilloryInGameMail;
} // namespace GameLogic

namespace Client {

class MailValidator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Every one of them must match a survey's page address, anywhere in it.
    ENGINE_PROPERTY(QStringList, allowedSurveyUrlPatterns)
    /// None of them may match.
    ENGINE_PROPERTY(QStringList, deniedSurveyUrlPatterns)

public:
    using OnFailure = std::function<void(const MailMessage&)>;

    /// One mail after the other; a survey's request is awaited before the next mail is looked at.
    Engine::Routine ValidateMailMessages(MailMessages mails, Vantor::VantTime now, OnFailure onFailure) const;
    Engine::Routine ValidateSurveyMail(MailMessage mail, Vantor::VantTime now, OnFailure onFailure) const;
    void ValidatePlainMail(const MailMessage& mail, const OnFailure& onFailure) const;

    /// The address rule alone, which needs no request.
    bool IsSurveyAddressAllowed(const std::string& address) const;
};

} // namespace Client
