#include "sdk/connection/transport/stream_message_transport.h"

#include "sdk/connection/transport/connection_task.h"
#include "sdk/connection/transport/stream_transport_state.h"
#include "sdk/connection/transport/wire_protocol.h"

namespace Vantor {

using Counters = StreamTransportState::Counters;

StreamMessageTransport::StreamMessageTransport(Scheduler& scheduler, LogChannel log, ConfigArgs config)
    : _state(std::make_shared<StreamTransportState>(scheduler, std::move(log), std::move(config))) {}

StreamMessageTransport::~StreamMessageTransport() {
    Dispose();
}

const StreamTransportConfig& StreamMessageTransport::Config() const {
    return _state->Config;
}

Scheduler& StreamMessageTransport::GetScheduler() const {
    return _state->Tasks;
}

const LogChannel& StreamMessageTransport::Log() const {
    return _state->Log;
}

void StreamMessageTransport::SetDebugDiagnosticsRef(std::shared_ptr<TransportCounters> counters) {
    _state->SetCounters(std::move(counters));
}

void StreamMessageTransport::Open() {
    const std::weak_ptr self = std::static_pointer_cast<StreamMessageTransport>(shared_from_this());
    if (_isOpened.exchange(true)) throw InvalidOperationException();

    StartConnectionTask(_state, self, [self](const CancellationToken& token) {
        const auto transport = self.lock();
        if (!transport) throw OperationCanceledException();
        return transport->OpenStream(token);
    });
}

void StreamMessageTransport::EnqueueSendMessage(const MessagePtr& message) {
    _state->Count(&Counters::VantMessageEnqueuesAttempted);
    if (!_state->HasReceivedServerHello) {
        _state->Count(&Counters::VantMessageUnconnectedEnqueuesAttempted);
        Log().Warning("Enqueuing message to a transport that has not yet Connected()");
    } else if (_state->Disposal.IsCancellationRequested()) {
        _state->Count(&Counters::VantMessageDisposedEnqueuesAttempted);
        Log().Warning("Enqueuing message to a disposed transport");
    }

    std::vector<uint8_t> packet;
    try {
        packet = WireProtocol::EncodeMessage(*message);
    } catch (const InvalidOperationException&) {
        _state->Count(&Counters::VantMessagePacketSizesExceeded);
        throw;
    }

    if (_state->EnqueueSendBytes(packet, OutgoingQueue::MessageKind::VantMessage)) {
        _state->Count(&Counters::VantMessagesEnqueued);
    } else if (_state->Outgoing.HasOverflowed()) {
        // The connection ends for it; the session sends the message again on the next one.
        Log().Warning("Enqueuing message to a transport whose queue is full");
    } else {
        _state->Count(&Counters::VantMessageClosingEnqueuesAttempted);
        Log().Warning("Enqueuing message to a closing transport");
    }
}

void StreamMessageTransport::EnqueueClose() {
    _state->Outgoing.BeginClose();
    if (_isOpened.exchange(true)) return;

    GetScheduler().Workers()->Post([self = weak_from_this(), state = _state] {
        const auto transport = self.lock();
        if (!transport || state->Disposal.IsCancellationRequested()) return;
        transport->OnError.Invoke(MakeShared<EnqueuedCloseError>());
    });
}

Task<> StreamMessageTransport::EnqueueWriteFence() {
    return _isOpened ? _state->Outgoing.AddFence() : Task<>();
}

void StreamMessageTransport::Dispose() {
    if (_isOpened) _state->Disposal.Cancel();
}

} // namespace Vantor
