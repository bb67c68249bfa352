// The message dispatcher of a running client: it sends through the current connection, and turns a listener's
// exception into an incident report.
#pragma once

#include <memory>

#include "sdk/connection/messages/message_dispatcher.h"

namespace Vantor {

class PlayerIncidentTracker;
class VantorConnection;

class MessageDispatcher final : public BasicMessageDispatcher {
public:
    using BasicMessageDispatcher::BasicMessageDispatcher;

    void SetIncidentTracker(std::weak_ptr<PlayerIncidentTracker> incidents) { _incidents = std::move(incidents); }
    /// The connection sets itself for as long as it is trying to connect or is connected.
    void SetConnection(VantorConnection* connection) { _connection = connection; }

    /// Dispatches the message, and warns if nobody listens to it.
    void OnReceiveMessage(const MessagePtr& message);

protected:
    bool SendMessageInternal(const MessagePtr& message) override;
    void OnListenerInvocationException(const std::exception_ptr& exception) override;

private:
    VantorConnection* _connection = nullptr;
    std::weak_ptr<PlayerIncidentTracker> _incidents;
};

} // namespace Vantor
