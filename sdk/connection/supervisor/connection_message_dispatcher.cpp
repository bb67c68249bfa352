/*
 * Received messages go to the listeners through the inherited dispatch, and sent ones to the
 * connection that is set at that moment.
 */
#include "sdk/connection/supervisor/connection_message_dispatcher.h"

#include "sdk/connection/incidents/incident_tracker.h"
#include "sdk/connection/supervisor/vantor_connection.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/type_info.h"

namespace Vantor {

void MessageDispatcher::OnReceiveMessage(const MessagePtr& message) {
    Log().Debug("Receive: {Message}", PrettyPrint::Compact(*message));
    if (!DispatchMessage(message)) Log().Warning("No handlers for message {Type}", DynamicTypeOf(*message).Name);
}

// False when no connection is set; the message is not kept here for later.
bool MessageDispatcher::SendMessageInternal(const MessagePtr& message) {
    return _connection && _connection->SendToServer(message);
}

// Locking keeps the tracker alive until the report is made.
void MessageDispatcher::OnListenerInvocationException(const std::exception_ptr& exception) {
    if (const auto incidents = _incidents.lock()) incidents->ReportUnhandledException(exception);
}

} // namespace Vantor
