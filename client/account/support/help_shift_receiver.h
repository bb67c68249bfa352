// Receives the support chat's answers, and asks every few seconds how many of support's messages the player has not
// read yet. A count of one or more is announced; the scene's listener marks the HUD's support message as waiting.
#pragma once

#include "engine/platform/support_chat.h"
#include "engine/scene/component.h"

namespace Client {

class HelpShiftReceiver : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(double, firstPollSeconds, 1)
    ENGINE_PROPERTY(double, pollPeriodSeconds, 5)

public:
    /// What the chat is installed with. It reaches the receiver of the scene, and drops what comes while there is none.
    static Engine::Support::ISupportReceiver& Callbacks();

    void DidReceiveUnreadMessagesCount(const std::string& count);
    void HelpshiftSessionEnded();
    void DisplayAttachmentFile(const std::string&) {}
    /// Tells the player where support's pages are, over whatever popup asked for them.
    void CannotShow(const std::string& address);

    /// Tells the settings' support button that a message waits.
    Q_INVOKABLE void MarkSupportMessageWaiting();

Q_SIGNALS:
    void receivedUnreadMessages(int count);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace Client
