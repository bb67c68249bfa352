/*
 * Pins the wire format to exact bytes and tests its limits from both sides. A packet has a
 * four-byte header, one byte of flags and a 24-bit big-endian payload size, followed by the
 * payload. The static functions encode and decode single packets, while PacketReader collects
 * appended bytes until a whole packet is there.
 */
#include "sdk/connection/transport/wire_protocol.h"

#include <gmock/gmock.h>

#include "sdk/connection/messages/handshake_messages.h"
#include "sdk/connection/messages/session_protocol_messages.h"
#include "sdk/connection/transport/packet_reader.h"
#include "sdk/connection/transport/transport_errors.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/serialization/compression/compress_util.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::ThrowsMessage;
using Bytes = std::vector<uint8_t>;

// Cuts off the header and the last byte, so decoding recognizes the message's type and then runs
// out of input.
Bytes TruncatedPayloadOf(const VantMessage& message) {
    const Bytes packet = WireProtocol::EncodeMessage(message);
    return {packet.begin() + WireProtocol::PacketHeaderSize, packet.end() - 1};
}

TEST(WireProtocol, HeadersAndPacketsHaveTheirBytes) {
    EXPECT_THAT(WireProtocol::EncodeProtocolHeader(ProtocolStatus::InMaintenance, "QZV3"),
                ElementsAre('Q', 'Z', 'V', '3', 3, 6, 0, 0));
    // 0xE9 is 11101001 in binary: the low three bits give type 1, the next two give compression 1,
    // and the top three are ignored. The size bytes 0x10, 0, 0 make 1 << 20.
    EXPECT_EQ(WireProtocol::DecodePacketHeader(Bytes{0xE9, 0x10, 0, 0}),
              (WirePacketHeader{WirePacketType::Message, WirePacketCompression::Deflate, 1 << 20}));
    EXPECT_THAT(WireProtocol::EncodePacketHeader({WirePacketType::Ping, WirePacketCompression::Deflate, 0x010203}),
                ElementsAre(0x0A, 1, 2, 3));
    // The size counts the payload alone: six bytes here, ten with the header.
    EXPECT_THAT(WireProtocol::EncodeMessage(SessionPing(3)), ElementsAre(1, 0, 0, 6, 14, 80, 2, 2, 6, 17));
    EXPECT_THROW(WireProtocol::DecodePacketHeader(Bytes{1, 0, 0}), IndexOutOfRangeException);
}

TEST(WireProtocol, APayloadMayFillAPacketExactly) {
    SessionProtocol::SessionStartAbortReasonTrailer message("id", Bytes(1'000'000));
    // Measures what the message needs besides the incident's bytes, header included. The target of
    // 1048580 is the 1048576 payload limit plus the four header bytes. The sum works out only if
    // the overhead is the same at both sizes, which the next check confirms.
    const size_t overhead = WireProtocol::EncodeMessage(message).size() - 1'000'000;
    message.Incident = Bytes(1'048'580 - overhead);
    EXPECT_EQ(WireProtocol::EncodeMessage(message).size(), 1'048'580u);

    message.Incident->push_back(0);
    EXPECT_THAT([&] { WireProtocol::EncodeMessage(message); },
                ThrowsMessage<InvalidOperationException>("Maximum packet size exceeded (size=1048577, max=1048576) for "
                                                         "message: SessionProtocol.SessionStartAbortReasonTrailer"));
}

TEST(WireProtocol, ADecodingErrorQuotesThePayloadUnlessItMayHoldTokens) {
    const Bytes pong = TruncatedPayloadOf(SessionPong(1));
    EXPECT_THAT([&] { WireProtocol::DecodeMessage(pong); },
                ThrowsMessage<VantSerializationException>("Failed to decode message (SessionPong, payloadSize=5): " +
                                                          ToBase64String(pong)));

    // These two types may carry tokens, so the error text must end where the quoted payload would
    // begin.
    for (const Bytes& payload :
         {TruncatedPayloadOf(Handshake::LoginResponse()), TruncatedPayloadOf(SessionProtocol::SessionStartSuccess())}) {
        EXPECT_THAT([&] { WireProtocol::DecodeMessage(payload); },
                    ThrowsMessage<VantSerializationException>(EndsWith("): ")));
    }
}

TEST(WireProtocol, TheReaderGrowsAtOnceToWhatAPacketNeeds) {
    constexpr size_t PayloadSize = 20'000;
    PacketReader reader;
    EXPECT_EQ(reader.FreeSpace(), 8192u);

    // 20000 is 0x4E20, so the size bytes are 0, 0x4E and 0x20. The header alone tells the reader
    // how much room the packet needs.
    reader.Append(Bytes{0x01, 0, PayloadSize >> 8, PayloadSize & 0xFF});
    EXPECT_FALSE(reader.TryReadPacket());
    EXPECT_EQ(reader.FreeSpace(), PayloadSize) << "the larger of 16384 and 20004 bytes, four of them taken";

    reader.Append(Bytes(PayloadSize - 1));
    EXPECT_FALSE(reader.TryReadPacket());
    reader.Append(Bytes{0});
    EXPECT_EQ(reader.TryReadPacket()->Payload.size(), PayloadSize);
    // Taking the packet out frees all 20004 bytes, payload and header.
    EXPECT_EQ(reader.FreeSpace(), PayloadSize + WireProtocol::PacketHeaderSize) << "and never shrinks";
}

TEST(WireProtocol, InflatingStopsAtTheLimit) {
    // One byte over the limit, but a run of zeros deflates to very little, so the packet itself is
    // small enough to be encoded and the inflating has to catch it.
    const Bytes bomb = CompressUtil::DeflateCompress(Bytes(size_t{WireProtocol::MaxInflatedPayloadSize} + 1));
    Bytes packet = WireProtocol::EncodePacket(WirePacketType::Message, bomb);
    packet[0] = 0x09;
    PacketReader reader;
    reader.Append(packet);

    // The cause sits inside the failure as a stored exception, so it has to be caught and rethrown
    // from there; checking the outer type alone would not show why the packet was refused.
    try {
        reader.TryReadPacket();
        FAIL() << "The packet was inflated";
    } catch (const TransportFailure& failure) {
        EXPECT_THROW(std::rethrow_exception(Cast<WireFormatError>(*failure.Error).DecodeException),
                     DecompressionSizeLimitExceeded);
    }
}

} // namespace
} // namespace Vantor
