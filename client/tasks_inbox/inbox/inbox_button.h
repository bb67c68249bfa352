// The HUD's inbox button: it marks the most important unread mail, with that mail's first reward where it has one,
// and opens the inbox when no popup is open. Reading a mail changes no mail of the box, so the button also looks again
// once a second.
#pragma once

#include "client/tasks_inbox/inbox/mail_box.h"
#include "client/ui/buttons/red_dot_indicator.h"
#include "client/ui/buttons/tweened_button.h"
#include "client/ui/items/item_indicator.h"

namespace Client {

class InboxButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::TweenedButton, tweenedButton)
    ENGINE_REFERENCE(Client::RedDotIndicator, redDot)
    ENGINE_OPTIONAL_REFERENCE(Client::ItemIndicator, itemIndicator)
    ENGINE_PROPERTY(bool, useItemIndicator, true)

public:
    static constexpr float PollSeconds = 1;

    /// None takes the marks away.
    void ShowUnreadMailIndicator(const MailMessage& mail);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();

    float _timeSinceLastPoll = 0;
    Vantor::Subscription _registration;
    Vantor::Subscription _mailChange;
};

} // namespace Client
