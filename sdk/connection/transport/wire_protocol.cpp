/*
 * Turns headers, packets and messages into bytes and back. On the way out a message is serialized
 * and passed to `EncodePacket`, which puts the header in front. On the way in the packet header
 * has to be decoded first, since it tells how long the payload is; `DecodeMessage` then takes the
 * payload alone. Nothing here inflates: the header merely reports the compression, so a compressed
 * payload must be inflated before it is decoded.
 */
#include "sdk/connection/transport/wire_protocol.h"

#include <algorithm>

#include "sdk/connection/messages/handshake_messages.h"
#include "sdk/connection/messages/session_protocol_messages.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/type_info.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor::WireProtocol {
namespace {

void RequireSize(size_t size, size_t needed, std::string_view what) {
    if (size < needed) throw IndexOutOfRangeException(Format("{0} needs {1} bytes, got {2}", what, needed, size));
}

// The limit itself is allowed: 1048576 bytes pass, 1048577 throw.
void RequireFits(size_t payloadSize, std::string_view name) {
    if (payloadSize <= MaxPacketPayloadSize) return;
    throw InvalidOperationException(Format("Maximum packet size exceeded (size={0}, max={1}) for message: {2}",
                                           payloadSize, MaxPacketPayloadSize, name));
}

/// Error texts are logged and uploaded, so they must not quote the answers that carry tokens.
bool MayHoldTokens(std::span<const uint8_t> payload) {
    try {
        const int32_t code = VantSerializationUtil::PeekMessageTypeCode(payload);
        return code == TypeOf<Handshake::LoginResponse>().TypeCode ||
               code == TypeOf<SessionProtocol::SessionStartSuccess>().TypeCode;
    } catch (const std::exception&) {
        // If even the type code cannot be read, the payload counts as secret: a poorer error text
        // costs less than a leaked token.
        return true;
    }
}

// Runs while another error is being reported, so a failure to read the name must not replace that
// error.
std::string PeekName(std::span<const uint8_t> payload) {
    try {
        return VantSerializationUtil::PeekMessageName(payload);
    } catch (const std::exception&) {
        return "<unknown>";
    }
}

/// What an inflated payload holds beyond the size of a packet is left out.
std::string QuotePayload(std::span<const uint8_t> payload) {
    if (MayHoldTokens(payload)) return "";
    return ToBase64String(payload.first(std::min<size_t>(payload.size(), MaxPacketPayloadSize)));
}

} // namespace

std::array<uint8_t, ProtocolHeaderSize> EncodeProtocolHeader(ProtocolStatus status, std::string_view gameMagic) {
    // A longer magic is accepted, but only its first four bytes are sent or compared.
    RequireSize(gameMagic.size(), GameMagicSize, "The game magic");

    std::array<uint8_t, ProtocolHeaderSize> header = {};
    std::ranges::copy(gameMagic.substr(0, GameMagicSize), header.begin());
    header[VersionOffset] = WireProtocolVersion;
    header[StatusOffset] = static_cast<uint8_t>(status);
    return header;
}

ProtocolStatus ParseProtocolHeader(std::span<const uint8_t> bytes, std::string_view gameMagic) {
    RequireSize(bytes.size(), ProtocolHeaderSize, "A protocol header");
    RequireSize(gameMagic.size(), GameMagicSize, "The game magic");

    const std::string_view magic(reinterpret_cast<const char*>(bytes.data()), GameMagicSize);
    if (!gameMagic.starts_with(magic)) return ProtocolStatus::InvalidGameMagic;

    const int version = bytes[VersionOffset];
    if (version < MinClientWireProtocolVersion || version > MaxClientWireProtocolVersion) {
        return ProtocolStatus::WireProtocolVersionMismatch;
    }
    // The number is not checked against the listed ones, so callers must be ready for a status
    // without a name.
    return static_cast<ProtocolStatus>(bytes[StatusOffset]);
}

std::array<uint8_t, PacketHeaderSize> EncodePacketHeader(const WirePacketHeader& header) {
    // A deflated message gives 1 | 1 << 3 = 9.
    const int flags = static_cast<int>(header.Type) << WirePacketFlagBits::TypeOffset |
                      static_cast<int>(header.Compression) << WirePacketFlagBits::CompressionOffset;
    // Keeps the low 24 bits, so the size must have been checked before. For example, 70000 becomes
    // 1, 17, 112.
    return {static_cast<uint8_t>(flags), static_cast<uint8_t>(header.PayloadSize >> 16),
            static_cast<uint8_t>(header.PayloadSize >> 8), static_cast<uint8_t>(header.PayloadSize)};
}

WirePacketHeader DecodePacketHeader(std::span<const uint8_t> bytes) {
    RequireSize(bytes.size(), PacketHeaderSize, "A packet header");

    // Three bytes can state up to 16777215 and never a negative number, so one upper bound is
    // enough.
    const int32_t size = bytes[1] << 16 | bytes[2] << 8 | bytes[3];
    if (size > MaxPacketPayloadSize) throw InvalidOperationException(Format("Invalid encoded packet size: {0}", size));

    using namespace WirePacketFlagBits;
    // The masks drop the top three bits: 0xE9 reads as type 1 with compression 1, just like 0x09.
    // Types 5 to 7 and compressions 2 and 3 have no name but come through as they are, so the
    // caller must deal with them.
    return {static_cast<WirePacketType>(bytes[0] >> TypeOffset & TypeMask),
            static_cast<WirePacketCompression>(bytes[0] >> CompressionOffset & CompressionMask), size};
}

std::vector<uint8_t> EncodePacket(WirePacketType type, std::span<const uint8_t> payload) {
    // Must come before the size is narrowed to `int32_t` below.
    RequireFits(payload.size(), Format("{0}", type));

    std::vector<uint8_t> packet(PacketHeaderSize + payload.size());
    std::ranges::copy(EncodePacketHeader({.Type = type, .PayloadSize = static_cast<int32_t>(payload.size())}),
                      packet.begin());
    std::ranges::copy(payload, packet.begin() + PacketHeaderSize);
    return packet;
}

// The value 258 gives the packet 2, 0, 0, 4, 0, 0, 1, 2: the type, the payload size of 4, then the
// value.
std::vector<uint8_t> EncodePing(uint32_t value) {
    const std::array bigEndian = {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                                  static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    return EncodePacket(WirePacketType::Ping, bigEndian);
}

std::vector<uint8_t> EncodeMessage(const VantMessage& message) {
    const auto payload = VantSerialization::SerializeTagged(message, VantSerializationFlags::SendOverNetwork);
    // `EncodePacket` checks the size again, but could name just the packet type; here the error
    // names the message's own type.
    RequireFits(payload.size(), DynamicTypeOf(message).SimpleName);
    return EncodePacket(WirePacketType::Message, payload);
}

MessagePtr DecodeMessage(std::span<const uint8_t> payload, const IGameConfigDataResolver* resolver) {
    try {
        return VantSerialization::DeserializeTagged<VantMessage>(payload, VantSerializationFlags::SendOverNetwork,
                                                                 resolver);
    } catch (const std::exception&) {
        // The helpers have finished handling their own exceptions when they return, so
        // `current_exception` still gives the decoding failure as the cause.
        throw VantSerializationException(Format("Failed to decode message ({0}, payloadSize={1}): {2}",
                                                PeekName(payload), payload.size(), QuotePayload(payload)),
                                         std::current_exception());
    }
}

} // namespace Vantor::WireProtocol
