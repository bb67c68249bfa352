// Keeps what a transport raises, for a test that runs it on a `ManualScheduler`.
#pragma once

#include <optional>

#include "sdk/connection/transport/message_transport.h"

namespace Vantor {

struct TransportRecorder {
    explicit TransportRecorder(const MessageTransport& transport);

    /// "connect", a message's class, "read stall", "read ok", "write stall", "write ok" or an error's text.
    std::vector<std::string> Events;
    int NumCycles = 0;
    std::optional<TransportHandshakeReport> Report;
    std::vector<MessagePtr> Messages;
    TransportErrorPtr Error;

private:
    void RecordInfo(const TransportInfoPtr& info);

    Subscriptions _subscriptions;
};

} // namespace Vantor
