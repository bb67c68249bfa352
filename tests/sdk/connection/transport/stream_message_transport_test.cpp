/*
 * Runs a TCP transport in simulated time against a scripted server and compares its events,
 * written bytes and log with exact expectations. A connection is opened, accepted and greeted in
 * that order; Connect does all three and clears the greeting from the recorded events. Opening
 * again replaces both transport and recorder, so each round of a loop starts with an empty event
 * list, while the log and the config carry over. The last test feeds a TransportQosMonitor
 * directly and needs no transport.
 */
#include "sdk/connection/messages/client_internal_messages.h"
#include "sdk/connection/transport/outgoing_queue.h"
#include "sdk/connection/transport/transport_qos_monitor.h"
#include "sdk/serialization/compression/compress_util.h"
#include "tests/sdk/connection/transport/transport_fixture.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Bytes = std::vector<uint8_t>;
using StreamTransport = TransportFixture;

// The left operand is a copy that is grown and returned, so a chain of pluses leaves its named
// operands unchanged.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Turns a plain message packet into a compressed one. The old header is cut off, the payload is
// deflated and EncodePacket writes a header with the new size. The first byte then becomes 0x09:
// type 1 for a message plus 0x08 for Deflate.
Bytes Deflated(const Bytes& packet) {
    const Bytes payload = CompressUtil::DeflateCompress(std::span(packet).subspan(WireProtocol::PacketHeaderSize));
    Bytes deflated = WireProtocol::EncodePacket(WirePacketType::Message, payload);
    deflated[0] = 0x09;
    return deflated;
}

TEST_F(StreamTransport, GreetsWithItsConfigAndCountsItsTraffic) {
    config.SupportedLogicVersions = {3, 4};
    config.ClientSessionNonce = 77;
    const auto counters = std::make_shared<TransportCounters>();
    Open();
    // The counters are attached before the greeting, so the ClientHello is counted as well.
    transport->SetDebugDiagnosticsRef(counters);
    Greet();

    const auto& hello = Cast<Handshake::ClientHello>(*lastWritten);
    EXPECT_EQ(*hello.SupportedLogicVersions, VantVersionRange(3, 4));
    EXPECT_EQ(hello.ClientSessionNonce, 77u);
    EXPECT_EQ(hello.Timestamp, VantTime::Now());
    EXPECT_EQ(*seen->Report->TlsPeerDescription, "tcp");
    EXPECT_THROW(transport->Open(), InvalidOperationException);

    transport->EnqueueSendMessage(MakeShared<SessionPing>(1));
    // The text alone has 1048576 bytes, the whole payload limit, so the message's other fields
    // push it over. The refusal is thrown to the caller and leaves the connection working.
    const auto huge = MakeShared<ClientLifecycleHintPausing>(nullptr, std::string(1 << 20, 'x'));
    EXPECT_THROW(transport->EnqueueSendMessage(huge), InvalidOperationException);
    EXPECT_THAT(TakeWritten(), ElementsAre("SessionPing"));

    const LoginTransportDebugDiagnostics counted = counters->Clone();
    // Attempted are the ping and the oversized message, and only the ping is enqueued. Written are
    // the ClientHello and the ping, so the hello counts as written but not as an enqueued message.
    // The one message received is the ServerHello.
    EXPECT_EQ(counted.VantMessageEnqueuesAttempted, 2);
    EXPECT_EQ(counted.VantMessagePacketSizesExceeded, 1);
    EXPECT_EQ(counted.VantMessagesEnqueued, 1);
    EXPECT_EQ(counted.VantMessagesWritten, 2);
    EXPECT_EQ(counted.BytesWritten, counted.BytesEnqueued);
    EXPECT_EQ(counted.VantMessagesReceived, 1);
}

TEST_F(StreamTransport, DeliversTheSameMessagesHoweverTheBytesAreCut) {
    const ClientLifecycleHintPausing large(nullptr, std::string(20'000, 'x'));
    // In order: a protocol header with version 10, the hello, an empty pong, a message larger than
    // the reader's first 8192 bytes, a ping with payload 7, 8 and a deflated message. Only the two
    // session-level messages may surface as events.
    const Bytes stream = Bytes{'Q', 'Z', 'V', '3', 10, 3, 0, 0} +
                         WireProtocol::EncodeMessage(Handshake::ServerHello()) + Bytes{0x03, 0, 0, 0} +
                         WireProtocol::EncodeMessage(large) + Bytes{0x02, 0, 0, 2, 7, 8} +
                         Deflated(WireProtocol::EncodeMessage(SessionPong(5)));

    // Pieces of 3 bytes cut even the four-byte packet headers, pieces of 1000 cut the large
    // payload, and the whole stream at once puts several packets into one read.
    for (const size_t pieceSize : {size_t{3}, size_t{1000}, stream.size()}) {
        Open();
        Accept();
        // The client says hello as soon as it is accepted. Taking those bytes away here leaves
        // only the answer to the ping for the last check.
        Server().TakeReceived();
        for (size_t at = 0; at < stream.size(); at += pieceSize) {
            Send(std::span(stream).subspan(at, std::min(pieceSize, stream.size() - at)));
        }

        ASSERT_THAT(seen->Events, ElementsAre("connect", "ClientLifecycleHintPausing", "SessionPong"));
        EXPECT_EQ(Cast<ClientLifecycleHintPausing>(*seen->Messages[0]).PauseReason, large.PauseReason);
        EXPECT_EQ(Cast<SessionPong>(*seen->Messages[1]).Id, 5);
        EXPECT_EQ(Server().TakeReceived(), (Bytes{0x03, 0, 0, 2, 7, 8}));
    }
}

TEST_F(StreamTransport, BadInputEndsInItsOwnError) {
    const Bytes header = {'Q', 'Z', 'V', '3', 3, 3, 0, 0};
    const Bytes greeting = header + WireProtocol::EncodeMessage(Handshake::ServerHello());
    const std::string wireFormat = "WireFormatError{ DecodeException=";
    // Magic 0, 0, 1, 2 reads as 1 * 256 + 2 = 258 and is reported ahead of the equally wrong
    // version 99. Versions 2 and 11 lie just outside 3 and 10, which other tests see accepted.
    // Size 0x100001 = 1048577 is one over the limit and fails on the header alone. 0x11 is a
    // message whose compression bits hold 2 instead of 0 or 1. The last case promises nine bytes
    // and sends one.
    const std::pair<Bytes, std::string> cases[] = {
        {{0, 0, 1, 2, 99, 3, 0, 0}, "InvalidGameMagic{ Magic=258 }"},
        {{'Q', 'Z', 'V', '3', 2, 3, 0, 0}, "WireProtocolVersionMismatch{ ServerProtocolVersion=2 }"},
        {{'Q', 'Z', 'V', '3', 11, 3, 0, 0}, "WireProtocolVersionMismatch{ ServerProtocolVersion=11 }"},
        {{'Q', 'Z', 'V', '3', 3, 6, 0, 0}, "ProtocolStatusError{ status=InMaintenance }"},
        {{'Q', 'Z', 'V', '3', 3, 9, 0, 0}, "ProtocolStatusError{ status=9 }"},
        {header + WireProtocol::EncodeMessage(Handshake::LoginResponse()), "MissingHelloError"},
        {greeting + Bytes{4, 0, 0, 0},
         wireFormat + "InvalidOperationException: unrecognized WirePacketType: HealthCheck"},
        {greeting + Bytes{1, 0x10, 0, 1},
         wireFormat + "InvalidOperationException: Invalid encoded packet size: 1048577"},
        {greeting + Bytes{1, 0, 0, 1, 14}, wireFormat + "VantSerializationException: Failed to decode message"},
        {greeting + Bytes{1, 0, 0, 2, 14, 0}, wireFormat + "InvalidOperationException: The packet holds no message"},
        {greeting + Bytes{0x09, 0, 0, 1, 0xFF}, wireFormat + "InvalidDataException"},
        {greeting + Bytes{0x11, 0, 0, 0}, "StreamExecutorError"},
        {greeting + Bytes{1, 0, 0, 9, 14}, "StreamClosedError"},
    };
    for (const auto& [bytes, error] : cases) {
        Open();
        Accept();
        Send(bytes);
        // Every case ends with a close, but only the last one should report it. In the others the
        // bad bytes have already ended the connection, and the close must not add a second error.
        Server().Close();
        Settle();

        // Cases that fail after the greeting have connected first and the earlier ones have not.
        // Removing that event lets one expectation fit both.
        std::erase(seen->Events, "connect");
        EXPECT_THAT(seen->Events, ElementsAre(StartsWith(error)));
        EXPECT_TRUE(Server().IsClosedByClient());
    }
}

TEST_F(StreamTransport, PingsASilentServerThenWarnsThenGivesUp) {
    Connect();
    Wait(9.999);
    EXPECT_THAT(TakeWritten(), IsEmpty());
    Wait(0.001);
    // The first ping comes after 10 seconds of silence: type 2, a payload of four bytes, and the
    // number 1 in big-endian order.
    EXPECT_EQ(Server().TakeReceived(), (Bytes{2, 0, 0, 4, 0, 0, 0, 1}));

    Wait(5);
    EXPECT_THAT(seen->Events, ElementsAre("read stall"));
    // A pong with an empty payload is enough to end the stall and to restart the read timeout.
    Send(Bytes{3, 0, 0, 0});
    const int cyclesBefore = seen->NumCycles;
    Wait(27.999);
    // The pong came at 15 seconds, yet three pings follow by 42.999, which fits 20, 30 and 40. A
    // schedule restarted by the pong would give only 25 and 35.
    EXPECT_THAT(TakeWritten(), ElementsAre("Ping", "Ping", "Ping"));
    EXPECT_GE(seen->NumCycles - cyclesBefore, 5);
    EXPECT_FALSE(seen->Error);

    // This completes 28 seconds since the pong, the point at which the read times out.
    Wait(0.001);
    EXPECT_THAT(seen->Events, ElementsAre("read stall", "read ok", "read stall", "ReadTimeoutError"));
}

TEST_F(StreamTransport, APacketThatTricklesInForLongerThanAReadMayWaitTimesOut) {
    const Bytes packet = WireProtocol::EncodeMessage(ClientLifecycleHintPausing(nullptr, std::string(100, 'x')));
    const auto trickle = [&](size_t numBytes) {
        for (size_t at = 0; at < numBytes; ++at) {
            Send(std::span(packet).subspan(at, 1));
            Wait(1);
        }
    };

    Connect();
    // Bytes go out at seconds 0 to 26 and the clock then stands at 27, so the rest of the packet
    // still arrives within the 28 seconds. No stall is reported, so single bytes hold off the
    // warning at 15 seconds.
    trickle(27);
    Send(std::span(packet).subspan(27));
    EXPECT_THAT(seen->Events, ElementsAre("ClientLifecycleHintPausing"));

    Connect();
    trickle(27);
    EXPECT_THAT(seen->Events, IsEmpty());
    // Byte 28 goes out at second 27 and does not extend the deadline: only a whole packet does, so
    // the timeout still falls at second 28.
    Send(std::span(packet).subspan(27, 1));
    Wait(0.999);
    EXPECT_THAT(seen->Events, IsEmpty());
    Wait(0.001);
    EXPECT_THAT(seen->Events, ElementsAre("ReadTimeoutError"));
}

TEST_F(StreamTransport, WaitsForTheHeaderAsLongAsConfigured) {
    config.HeaderReadTimeout = VantDuration::FromSeconds(20);
    Open();
    Accept();
    Wait(20);
    EXPECT_THAT(seen->Events, ElementsAre("HeaderTimeoutError"));

    // The stall warning keeps its setting here. That no event comes in 100 seconds shows that
    // waiting for the protocol header does not count as a stalled read.
    config.ConnectTimeout = config.HeaderReadTimeout = config.ReadTimeout = StreamTransportConfig::Infinite;
    Open();
    Wait(100);
    Accept();
    Wait(100);
    EXPECT_THAT(seen->Events, IsEmpty());
}

TEST_F(StreamTransport, AStuckWriteWarnsAndTimesOut) {
    // The server sends nothing during this test, so the read timers and the keepalive are switched
    // off to leave only the write's events.
    config.ReadTimeout = config.WarnAfterReadDuration = config.ReadKeepaliveInterval = StreamTransportConfig::Infinite;
    Connect();
    // A write stuck for 14 seconds passes unnoticed, one of 15 gives a warning and its all-clear,
    // and one of 26 gives a warning and then the timeout. The error ends the connection, so the
    // longest wait has to come last.
    for (const double stuckSeconds : {14.0, 15.0, 26.0}) {
        Server().SetStalled(true);
        transport->EnqueueSendMessage(MakeShared<SessionPing>(1));
        Wait(stuckSeconds);
        Server().SetStalled(false);
        Settle();
    }
    EXPECT_THAT(seen->Events, ElementsAre("write stall", "write ok", "write stall", "WriteTimeoutError"));
}

TEST_F(StreamTransport, AFailedReadOrWriteSaysWhichItWas) {
    Connect();
    Server().Reset();
    Settle();
    EXPECT_THAT(seen->Events, ElementsAre(StartsWith("StreamIOFailedError{ Op=Read")));
    EXPECT_TRUE(log.Contains("closing due to read error: io exception: connection reset by peer"));

    Connect();
    // With a write stuck in flight, the same reset is reported as the write's failure. The fence
    // behind it stays unfinished, so whoever waits on a fence must watch for the transport's error
    // too.
    Server().SetStalled(true);
    transport->EnqueueSendMessage(MakeShared<SessionPing>(1));
    const Task<> fence = transport->EnqueueWriteFence();
    Settle();
    Server().Reset();
    Settle();
    EXPECT_THAT(seen->Events, ElementsAre(StartsWith("StreamIOFailedError{ Op=Write")));
    EXPECT_FALSE(fence.IsDone());
}

TEST_F(StreamTransport, AServerThatPingsFasterThanItReadsEndsTheConnectionAtTheQueuesBound) {
    Connect();
    Server().SetStalled(true);
    const Bytes payload(WireProtocol::MaxPacketPayloadSize, 7);
    const Bytes ping = WireProtocol::EncodePacket(WirePacketType::Ping, payload);
    // A ping of 1048576 payload bytes takes 1048580 with its header, and its pong is as large.
    // 16777216 / 1048580 rounds down to 15, so 15 pongs fit in the queue and one more is in the
    // stalled write. The seventeenth ping would bring the queue to 16777280 bytes, 64 over the
    // bound.
    const size_t numPongsHeld = OutgoingQueue::MaxQueuedBytes / ping.size();
    // The first answer is in the stalled write; the queue holds the ones after it.
    for (size_t i = 0; i < numPongsHeld + 1; ++i) Send(ping);
    EXPECT_THAT(seen->Events, IsEmpty());

    Send(ping);
    EXPECT_THAT(seen->Events, ElementsAre(StartsWith("StreamIOFailedError{ Op=Write")));
    EXPECT_TRUE(log.Contains("More than 16777216 bytes wait to be written"));
    // Sending after the overflow is logged and does not throw.
    transport->EnqueueSendMessage(MakeShared<SessionPing>(1));
    EXPECT_TRUE(log.Contains("Enqueuing message to a transport whose queue is full"));
}

TEST_F(StreamTransport, FencesAndTheCloseWaitForWhatIsQueued) {
    Connect();
    // Nothing is queued yet, so this fence completes although the server stalls right afterwards.
    const Task<> idleFence = transport->EnqueueWriteFence();
    Server().SetStalled(true);
    transport->EnqueueSendMessage(MakeShared<SessionPing>(1));
    // Letting the scheduler run moves the first ping into the stalled write. The second ping, the
    // fence and the close then line up behind it.
    Settle();
    EXPECT_TRUE(idleFence.IsDone());

    transport->EnqueueSendMessage(MakeShared<SessionPing>(2));
    const Task<> fence = transport->EnqueueWriteFence();
    transport->EnqueueClose();
    // After the close a message is dropped with a warning, and a request for a fence yields an
    // empty task.
    transport->EnqueueSendMessage(MakeShared<SessionPing>(3));
    EXPECT_FALSE(transport->EnqueueWriteFence());
    Settle();
    EXPECT_FALSE(fence.IsDone() || seen->Error);

    Server().SetStalled(false);
    EXPECT_THAT(TakeWritten(), ElementsAre("SessionPing", "SessionPing"));
    EXPECT_TRUE(fence.IsDone());
    EXPECT_THAT(seen->Events, ElementsAre("EnqueuedCloseError"));
    EXPECT_THAT(log.Warnings(), ElementsAre("Enqueuing message to a closing transport"));
}

TEST_F(StreamTransport, AReadStillInFlightAtTheEndHasOneSecondBeforeTheStreamCloses) {
    for (const bool dataArrives : {false, true}) {
        SCOPED_TRACE(dataArrives ? "data arrives" : "silence");
        Connect();
        transport->EnqueueClose();
        Settle();
        EXPECT_THAT(seen->Events, ElementsAre("EnqueuedCloseError"));

        // The error is reported at once, but the stream stays open while the read is pending. It
        // closes when data arrives or when one second has passed, and the late message is not
        // delivered.
        Wait(0.5);
        EXPECT_FALSE(Server().IsClosedByClient());
        if (dataArrives) {
            Send(SessionPong(1));
        } else {
            Wait(0.5);
        }
        EXPECT_TRUE(Server().IsClosedByClient());
        EXPECT_THAT(seen->Events, ElementsAre("EnqueuedCloseError"));
    }
}

TEST_F(StreamTransport, ClosingBeforeOpeningReportsLaterAndForbidsTheOpen) {
    Use(MakeTransport());
    EXPECT_FALSE(transport->EnqueueWriteFence());
    transport->EnqueueClose();
    // The error goes through the scheduler instead of being raised inside EnqueueClose, so the
    // caller's own call does not run its listeners.
    EXPECT_THAT(seen->Events, IsEmpty());
    Settle();
    EXPECT_THAT(seen->Events, ElementsAre("EnqueuedCloseError"));
    EXPECT_THROW(transport->Open(), InvalidOperationException);
}

TEST_F(StreamTransport, AConnectionThatComesTooLateIsToldSo) {
    // Dispose and dropping the last reference are silent, while a close and a timeout report an
    // error. In all four cases the pending connection attempt outlives the decision and still has
    // to tell the server.
    const std::pair<std::function<void()>, std::vector<std::string>> ways[] = {
        {[&] { transport->Dispose(); }, {}},
        {[&] { transport.reset(); }, {}},
        {[&] { transport->EnqueueClose(); }, {"EnqueuedCloseError"}},
        {[&] { Wait(32); }, {"ConnectTimeoutError"}},
    };
    for (const auto& [giveUp, events] : ways) {
        Open();
        giveUp();
        Wait(3);
        Accept();

        ASSERT_THAT(TakeWritten(), ElementsAre("Handshake.ClientAbandon"));
        const auto& abandon = Cast<Handshake::ClientAbandon>(*lastWritten);
        // The two times lie 3 seconds apart in the timeout case only if the attempt is given up
        // exactly 32 seconds after opening.
        EXPECT_EQ(abandon.AbandonedCompletedAt - abandon.ConnectionAbandonedAt, VantDuration::FromSeconds(3));
        EXPECT_TRUE(Server().IsClosedByClient());
        EXPECT_EQ(seen->Events, events);
    }
}

TEST_F(StreamTransport, AListenerMayDropTheTransport) {
    Connect();
    const Subscription dropping = transport->OnReceive.Subscribe([&] { transport.reset(); });

    // Both packets arrive in one piece, so the second is already at hand when the listener drops
    // the transport during the first. It must not be delivered any more.
    Send(WireProtocol::EncodeMessage(SessionPong(1)) + WireProtocol::EncodeMessage(SessionPong(2)));

    EXPECT_THAT(seen->Events, ElementsAre("SessionPong"));
    EXPECT_TRUE(Server().IsClosedByClient());
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST(TransportQosMonitor, IsHealthyWithATransportALoginAndNoStall) {
    TransportQosMonitor monitor;
    // Returns what ProcessMessages reports: whether this message changed the health, not whether
    // the transport is healthy.
    const auto changedBy = [&](const TransportInfoPtr& info, bool isLoggedIn = true) {
        const MessagePtr message = MakeShared<MessageTransportInfoWrapperMessage>(info);
        return monitor.ProcessMessages({&message, 1}, isLoggedIn);
    };

    // The monitor starts out healthy, so finding no transport is a change. A transport without a
    // login and then a stalled read keep it unhealthy, which is no change.
    EXPECT_TRUE(changedBy(ThreadCycleUpdateInfo::Instance()));
    EXPECT_FALSE(changedBy(MakeShared<TransportLifecycleInfo>(true), false));
    EXPECT_FALSE(changedBy(ReadDurationWarningInfo::ForBegin()));
    EXPECT_TRUE(changedBy(ReadDurationWarningInfo::ForEnd()));
    EXPECT_TRUE(changedBy(WriteDurationWarningInfo::ForBegin()));
    // A new transport clears the write stall that the old one left behind, which makes the monitor
    // healthy again.
    EXPECT_TRUE(changedBy(MakeShared<TransportLifecycleInfo>(true)));
    EXPECT_TRUE(monitor.IsHealthy());
}

} // namespace
} // namespace Vantor
