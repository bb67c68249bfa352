// Cuts the bytes that arrive, in pieces of any size, into the protocol header and packets. Whatever is wrong with them
// is thrown as a `TransportFailure`.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "sdk/connection/transport/wire_packet.h"

namespace Vantor {

struct WirePacket {
    WirePacketType Type = WirePacketType::None;
    /// Inflated if it came compressed. Valid until the reader is next called.
    std::span<const uint8_t> Payload;
};

class PacketReader {
public:
    static constexpr size_t InitialCapacity = 8192;

    /// How many bytes to ask the stream for next. Never zero after a `TryRead` has come up short: the capacity doubles,
    /// or grows to the size of a packet that needs more.
    size_t FreeSpace() const { return _capacity - Unread().size(); }
    void Append(std::span<const uint8_t> bytes);
    /// Whether part of the header or of a packet has arrived and waits for the rest.
    bool IsAmidUnit() const { return !Unread().empty(); }

    /// False while the header is incomplete.
    bool TryReadProtocolHeader(std::string_view gameMagic);
    /// None while the next packet is incomplete.
    std::optional<WirePacket> TryReadPacket();

private:
    std::span<const uint8_t> Unread() const { return std::span(_buffer).subspan(_position); }
    /// Whether so many bytes have arrived; if not, makes room for them.
    bool Require(size_t size);
    std::span<const uint8_t> Consume(size_t size);
    std::span<const uint8_t> Decompress(std::span<const uint8_t> payload, WirePacketCompression compression);

    std::vector<uint8_t> _buffer;
    size_t _position = 0;
    size_t _capacity = InitialCapacity;
    std::vector<uint8_t> _inflated;
};

} // namespace Vantor
