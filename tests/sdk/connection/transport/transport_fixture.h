// A TCP transport on a fake network and simulated time.
#pragma once

#include <gmock/gmock.h>

#include "sdk/connection/messages/session_messages.h"
#include "sdk/connection/transport/packet_reader.h"
#include "sdk/connection/transport/tcp_message_transport.h"
#include "sdk/connection/transport/wire_protocol.h"
#include "sdk/serialization/type_info.h"
#include "tests/support/connection/fake_network.h"
#include "tests/support/connection/transport_recorder.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/manual_scheduler.h"

namespace Vantor {

// Holds one transport at a time together with the recorder of its events. Tests change the config
// before the transport is made, since it is passed in at construction.
class TransportFixture : public testing::Test {
protected:
    TransportFixture() {
        network->Hosts["game"] = {{AddressFamily::IPv4, "a4"}};
        config.GameMagic = "QZV3";
        config.ServerHostIPv4 = "game";
    }

    template <class Transport = TcpMessageTransport>
    std::shared_ptr<MessageTransport> MakeTransport() {
        return std::make_shared<Transport>(services, log.Channel(), config);
    }

    // The recorder is attached before Open is called, so events raised while opening are recorded
    // too. The previous transport is released and its recorded events are dropped.
    void Use(std::shared_ptr<MessageTransport> newTransport) {
        transport = std::move(newTransport);
        seen.emplace(*transport);
    }

    template <class Transport = TcpMessageTransport>
    void Open() {
        Use(MakeTransport<Transport>());
        transport->Open();
        Settle();
    }

    void Accept() {
        Server().Accept();
        Settle();
    }

    /// Takes an opened transport to where both sides have said hello, and forgets that they did.
    void Greet() {
        // Accept has to come first, because the server can send only on an accepted connection.
        // The checks also consume what they look at: the hello's bytes are taken and the event
        // list is left empty, so a test lists only its own events.
        Accept();
        Send(WireProtocol::EncodeProtocolHeader(ProtocolStatus::ClusterRunning, config.GameMagic));
        Send(Handshake::ServerHello());
        EXPECT_THAT(TakeWritten(), testing::ElementsAre("Handshake.ClientHello"));
        EXPECT_THAT(std::exchange(seen->Events, {}), testing::ElementsAre("connect"));
    }

    void Connect() {
        Open();
        Greet();
    }

    // Returns after the scheduler has run idle, so the effects that need no passing of time can be
    // checked directly afterwards.
    void Send(std::span<const uint8_t> bytes) {
        Server().Send(bytes);
        Settle();
    }

    void Send(const VantMessage& message) { Send(WireProtocol::EncodeMessage(message)); }

    /// The classes of the messages and the types of the other packets; the last message stays in `lastWritten`.
    std::vector<std::string> TakeWritten() {
        Settle();
        // Each call starts with a fresh reader, so a packet that is only partly written by now is
        // lost to the next call.
        PacketReader reader;
        reader.Append(Server().TakeReceived());
        std::vector<std::string> names;
        while (const std::optional<WirePacket> packet = reader.TryReadPacket()) {
            const bool isMessage = packet->Type == WirePacketType::Message;
            if (isMessage) lastWritten = WireProtocol::DecodeMessage(packet->Payload);
            names.push_back(isMessage ? DynamicTypeOf(*lastWritten).SimpleName : Format("{0}", packet->Type));
        }
        return names;
    }

    // The socket opened last. At least one must exist, so a transport has to be opened first.
    FakeSocket& Server() { return *network->Sockets.at(network->Sockets.size() - 1); }
    void Settle() { scheduler.RunUntilIdle(); }
    // Rounds to whole milliseconds. A product such as 9.999 * 1000 may come out just below 9999,
    // and cutting it off would miss the timeouts tested to the millisecond.
    void Wait(double seconds) { scheduler.Advance(VantDuration::FromMilliseconds(std::llround(seconds * 1000))); }

    // The transport and its recorder are declared after the log, scheduler and network, so they
    // are destroyed before them.
    CapturedLog log;
    ManualScheduler scheduler;
    std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
    NetworkServices services{scheduler, network};
    TcpTransportConfig config;
    std::shared_ptr<MessageTransport> transport;
    std::optional<TransportRecorder> seen;
    MessagePtr lastWritten;
};

} // namespace Vantor
