// What a stream transport shares with its connection task, which may outlive it. All of it is thread-safe.
#pragma once

#include "sdk/connection/transport/outgoing_queue.h"
#include "sdk/connection/transport/stream_message_transport.h"

namespace Vantor {

class StreamTransportState {
public:
    using Counters = LoginTransportDebugDiagnostics;

    StreamTransportState(Scheduler& scheduler, LogChannel log, StreamTransportConfig config)
        : Tasks(scheduler), Log(std::move(log)), Config(std::move(config)) {}

    Scheduler& Tasks;
    const LogChannel Log;
    const StreamTransportConfig Config;
    const CancellationSource Disposal;
    OutgoingQueue Outgoing;
    std::atomic<bool> HasReceivedServerHello = false;

    void SetCounters(std::shared_ptr<TransportCounters> counters) {
        const std::lock_guard lock(_countersMutex);
        _counters = std::move(counters);
    }

    void Count(int32_t Counters::* counter, size_t amount = 1) {
        const std::lock_guard lock(_countersMutex);
        if (_counters) _counters->Add(counter, static_cast<int32_t>(amount));
    }

    /// False when the transport is closing.
    bool EnqueueSendBytes(std::span<const uint8_t> packet, OutgoingQueue::MessageKind kind) {
        Count(&Counters::PacketEnqueuesAttempted);
        if (!Outgoing.Add(packet, kind)) return false;

        Count(&Counters::PacketsEnqueued);
        Count(&Counters::BytesEnqueued, packet.size());
        return true;
    }

private:
    std::mutex _countersMutex;
    std::shared_ptr<TransportCounters> _counters;
};

} // namespace Vantor
