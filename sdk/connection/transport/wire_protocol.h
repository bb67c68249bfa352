// Encodes and decodes the protocol header, packets, and the messages inside them. Stateless.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "sdk/connection/transport/wire_packet.h"
#include "sdk/model/message.h"

namespace Vantor {

class IGameConfigDataResolver;

namespace WireProtocol {

/// The game's magic, the version, the status and two zero bytes.
constexpr size_t ProtocolHeaderSize = 8;
constexpr size_t GameMagicSize = 4;
constexpr size_t VersionOffset = 4;
constexpr size_t StatusOffset = 5;

/// The flags, then the payload's size as 24 bits, big-endian.
constexpr size_t PacketHeaderSize = 4;

constexpr int WireProtocolVersion = 3;
constexpr int MinClientWireProtocolVersion = 3;
constexpr int MaxClientWireProtocolVersion = 10;

constexpr int32_t MaxPacketPayloadSize = 1024 * 1024;
constexpr int32_t MaxInflatedPayloadSize = 256 * 1024 * 1024;
/// The client accepts compressed packets but never sends one.
constexpr bool EnableCompression = false;

std::array<uint8_t, ProtocolHeaderSize> EncodeProtocolHeader(ProtocolStatus status, std::string_view gameMagic);
/// A wrong magic comes before a wrong version, and that before the header's own status.
ProtocolStatus ParseProtocolHeader(std::span<const uint8_t> bytes, std::string_view gameMagic);

std::array<uint8_t, PacketHeaderSize> EncodePacketHeader(const WirePacketHeader& header);
/// Throws `InvalidOperationException` for a size over the limit.
WirePacketHeader DecodePacketHeader(std::span<const uint8_t> bytes);

// These give a complete packet, and throw `InvalidOperationException` for a payload over the limit.
std::vector<uint8_t> EncodePacket(WirePacketType type, std::span<const uint8_t> payload);
std::vector<uint8_t> EncodePing(uint32_t value);
std::vector<uint8_t> EncodeMessage(const VantMessage& message);

/// Throws `VantSerializationException`. The result is null if the peer sent "no message".
MessagePtr DecodeMessage(std::span<const uint8_t> payload, const IGameConfigDataResolver* resolver = nullptr);

} // namespace WireProtocol
} // namespace Vantor
