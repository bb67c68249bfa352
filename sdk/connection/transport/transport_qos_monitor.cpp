/*
 * Folds the transport's notices into flags for reading, writing and attachment, then joins them
 * with the login state into one verdict and reports whether it changed.
 */
#include "sdk/connection/transport/transport_qos_monitor.h"

#include "sdk/connection/messages/client_internal_messages.h"

namespace Vantor {

bool TransportQosMonitor::ProcessMessages(std::span<const MessagePtr> messages, bool isLoggedIn) {
    for (const MessagePtr& message : messages) {
        if (const auto* wrapper = message.As<MessageTransportInfoWrapperMessage>()) ProcessInfo(wrapper->Info);
    }

    const bool isHealthy = _isWriteHealthy && _isReadHealthy && isLoggedIn && _hasTransport;
    // Compared once per batch, so a warning that begins and ends within one batch is not reported
    // as a change.
    return std::exchange(_isHealthy, isHealthy) != isHealthy;
}

void TransportQosMonitor::ProcessInfo(const TransportInfoPtr& info) {
    if (const auto* read = info.As<ReadDurationWarningInfo>()) {
        _isReadHealthy = read->IsEnd;
    } else if (const auto* write = info.As<WriteDurationWarningInfo>()) {
        _isWriteHealthy = write->IsEnd;
    } else if (const auto* lifecycle = info.As<TransportLifecycleInfo>()) {
        // A warning left open by the previous transport must not count against the next one.
        _isReadHealthy = true;
        _isWriteHealthy = true;
        _hasTransport = lifecycle->IsTransportAttached;
    }
}

} // namespace Vantor
