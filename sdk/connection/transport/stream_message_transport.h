// A message transport over a byte stream. It greets the server, answers its pings, keeps the connection alive and
// notices stalls; a subclass says how the stream is opened. All events are raised on a strand of the workers.
#pragma once

#include "sdk/connection/transport/message_transport.h"
#include "sdk/connection/transport/stream_transport_config.h"
#include "sdk/core/async/scheduler.h"
#include "sdk/core/logging/log_channel.h"

namespace Vantor {

struct OpenedStream {
    NetworkStreamPtr Stream;
    TransportHandshakeReport Report;
};

class StreamTransportState;

class StreamMessageTransport : public MessageTransport {
public:
    using ConfigArgs = StreamTransportConfig;

    ~StreamMessageTransport() override;

    const ConfigArgs& Config() const;

    void SetDebugDiagnosticsRef(std::shared_ptr<TransportCounters> counters) final;
    /// Throws `InvalidOperationException` if the transport has been opened or closed before.
    void Open() final;
    void EnqueueSendMessage(const MessagePtr& message) final;
    void EnqueueClose() final;
    Task<> EnqueueWriteFence() final;
    void Dispose() final;

protected:
    StreamMessageTransport(Scheduler& scheduler, LogChannel log, ConfigArgs config);

    Scheduler& GetScheduler() const;
    const LogChannel& Log() const;

    /// Reports why there is no stream by throwing a `TransportFailure`. The task may outlive the transport. Once the
    /// token is cancelled it starts nothing new, but a stream that it still gives is told that it was abandoned.
    virtual Task<OpenedStream> OpenStream(CancellationToken token) = 0;

private:
    const std::shared_ptr<StreamTransportState> _state;
    std::atomic<bool> _isOpened = false;
};

} // namespace Vantor
