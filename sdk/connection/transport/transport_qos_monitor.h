// Judges the health of a connection from the notices that the server connection queues among its messages.
#pragma once

#include <span>

#include "sdk/connection/transport/transport_infos.h"
#include "sdk/model/message.h"

namespace Vantor {

class TransportQosMonitor {
public:
    /// True until the first `ProcessMessages`, although no transport is known by then.
    bool IsHealthy() const { return _isHealthy; }
    void Reset() { *this = {}; }

    /// Returns whether `IsHealthy` changed.
    bool ProcessMessages(std::span<const MessagePtr> messages, bool isLoggedIn);

private:
    void ProcessInfo(const TransportInfoPtr& info);

    bool _isWriteHealthy = true;
    bool _isReadHealthy = true;
    bool _hasTransport = false;
    bool _isHealthy = true;
};

} // namespace Vantor
