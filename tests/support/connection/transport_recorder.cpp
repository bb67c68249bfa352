/*
 * Subscribes to a transport's events and writes them into one list of short texts, so that a test
 * can compare the order in which they came. The handshake report, the messages and the latest
 * error are also kept as objects.
 */
#include "tests/support/connection/transport_recorder.h"

#include "sdk/serialization/type_info.h"

namespace Vantor {

TransportRecorder::TransportRecorder(const MessageTransport& transport) {
    // The handlers capture `this`, so the recorder has to stay at the same address for as long as
    // it is subscribed.
    _subscriptions += transport.OnConnect.Subscribe([this](const auto&, const TransportHandshakeReport& report) {
        Report = report;
        Events.emplace_back("connect");
    });
    _subscriptions += transport.OnReceive.Subscribe([this](const MessagePtr& message) {
        Messages.push_back(message);
        Events.push_back(DynamicTypeOf(*message).SimpleName);
    });
    _subscriptions += transport.OnInfo.Subscribe(this, &TransportRecorder::RecordInfo);
    _subscriptions += transport.OnError.Subscribe([this](const TransportErrorPtr& error) {
        Error = error;
        Events.push_back(error->ToString());
    });
}

void TransportRecorder::RecordInfo(const TransportInfoPtr& info) {
    if (const auto* read = info.As<ReadDurationWarningInfo>()) {
        Events.emplace_back(read->IsEnd ? "read ok" : "read stall");
    } else if (const auto* write = info.As<WriteDurationWarningInfo>()) {
        Events.emplace_back(write->IsEnd ? "write ok" : "write stall");
    } else if (info.As<ThreadCycleUpdateInfo>()) {
        // Cycles are only counted and leave no entry in `Events`.
        ++NumCycles;
    }
}

} // namespace Vantor
