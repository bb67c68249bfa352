// How the session layer talks to a server: a connection that is opened once, carries messages both ways and ends with
// exactly one error, or silently when its owner disposes it.
//
// A transport must be owned by a `std::shared_ptr`; dropping it disposes it. Its operations may be called from any
// thread, and from inside its own events. The events may be raised on any thread, one at a time.
#pragma once

#include <memory>
#include <string>

#include "sdk/connection/messages/handshake_messages.h"
#include "sdk/connection/messages/login_debug_diagnostics.h"
#include "sdk/connection/transport/network/network.h"
#include "sdk/connection/transport/shared_counters.h"
#include "sdk/connection/transport/transport_errors.h"
#include "sdk/connection/transport/transport_infos.h"
#include "sdk/core/async/task.h"
#include "sdk/core/events/event.h"

namespace Vantor {

struct TransportHandshakeReport {
    std::string ChosenHostname;
    AddressFamily ChosenProtocol = AddressFamily::IPv4;
    /// "tcp" without TLS, else the issuer and thumbprint of the server's certificate.
    Nullable<std::string> TlsPeerDescription;
};

using TransportCounters = SharedCounters<LoginTransportDebugDiagnostics>;

class MessageTransport : public std::enable_shared_from_this<MessageTransport> {
public:
    using Error = TransportError;
    using Info = TransportInfo;

    MessageTransport() = default;
    MessageTransport(const MessageTransport&) = delete;
    MessageTransport& operator=(const MessageTransport&) = delete;
    virtual ~MessageTransport() = default;

    /// The server's first message, its hello, has arrived.
    Event<const Handshake::ServerHello&, const TransportHandshakeReport&> OnConnect;
    /// Every later message; never null.
    Event<const MessagePtr&> OnReceive;
    Event<const TransportInfoPtr&> OnInfo;
    Event<const TransportErrorPtr&> OnError;

    /// Counts into the given record from now on; null stops the counting.
    virtual void SetDebugDiagnosticsRef(std::shared_ptr<TransportCounters> counters) = 0;

    virtual void Open() = 0;
    /// Throws `InvalidOperationException`, with nothing queued, for a message that is too large for a packet.
    virtual void EnqueueSendMessage(const MessagePtr& message) = 0;
    /// Ends with an `EnqueuedCloseError` once everything queued so far has been written.
    virtual void EnqueueClose() = 0;
    /// Completes once everything queued so far has been written, and never if the connection ends first. No task when
    /// the transport is unopened or closing.
    virtual Task<> EnqueueWriteFence() = 0;
    /// Does not wait: an event that another thread is raising at this moment may still arrive.
    virtual void Dispose() = 0;
};

using IMessageTransport = MessageTransport;

} // namespace Vantor
