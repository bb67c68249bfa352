/*
 * Cuts a byte stream that arrives in arbitrary pieces into a protocol header and packets. `Append`
 * adds bytes, and the `TryRead` methods consume a unit only once it is there in full, so a caller
 * repeats them after the next `Append`. Payloads are handed out as views into the reader's own
 * buffers, not as copies.
 */
#include "sdk/connection/transport/packet_reader.h"

#include <algorithm>

#include "sdk/connection/transport/transport_errors.h"
#include "sdk/connection/transport/wire_protocol.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/compression/compress_util.h"

namespace Vantor {
namespace {

// Most significant byte first: the bytes 01 02 would give 0x0102.
uint32_t MagicOf(std::span<const uint8_t> header) {
    uint32_t magic = 0;
    for (const uint8_t byte : header.first(WireProtocol::GameMagicSize)) magic = magic << 8 | byte;
    return magic;
}

template <class Decode>
auto OrWireFormatError(const Decode& decode) {
    try {
        return decode();
    } catch (const std::exception&) {
        FailTransport<WireFormatError>(std::current_exception());
    }
}

} // namespace

void PacketReader::Append(std::span<const uint8_t> bytes) {
    // Drops what has been consumed and moves the rest to the front. This ends the life of payload
    // views handed out earlier, which must be used up before more is appended.
    _buffer.erase(_buffer.begin(), _buffer.begin() + static_cast<ptrdiff_t>(std::exchange(_position, 0)));
    _buffer.insert(_buffer.end(), bytes.begin(), bytes.end());
}

bool PacketReader::TryReadProtocolHeader(std::string_view gameMagic) {
    if (!Require(WireProtocol::ProtocolHeaderSize)) return false;

    const std::span<const uint8_t> header = Consume(WireProtocol::ProtocolHeaderSize);
    switch (const ProtocolStatus status = WireProtocol::ParseProtocolHeader(header, gameMagic)) {
        case ProtocolStatus::ClusterRunning: return true;
        case ProtocolStatus::InvalidGameMagic: FailTransport<InvalidGameMagic>(MagicOf(header));
        case ProtocolStatus::WireProtocolVersionMismatch:
            FailTransport<WireProtocolVersionMismatch>(header[WireProtocol::VersionOffset]);
        default: FailTransport<ProtocolStatusError>(status);
    }
}

std::optional<WirePacket> PacketReader::TryReadPacket() {
    // A new vector rather than `clear`, which would keep the memory of a large packet. The
    // previous packet's decompressed payload becomes invalid here.
    _inflated = std::vector<uint8_t>();
    if (!Require(WireProtocol::PacketHeaderSize)) return std::nullopt;

    // The header is only looked at. If the payload is incomplete, it stays in the buffer and is
    // decoded again on the next call.
    const WirePacketHeader header = OrWireFormatError([&] { return WireProtocol::DecodePacketHeader(Unread()); });
    const size_t size = WireProtocol::PacketHeaderSize + header.PayloadSize;
    if (!Require(size)) return std::nullopt;

    return WirePacket{header.Type,
                      Decompress(Consume(size).subspan(WireProtocol::PacketHeaderSize), header.Compression)};
}

bool PacketReader::Require(size_t size) {
    // Grows at least twofold: from 1000, a need of 1500 gives 2000 and a need of 5000 gives 5000.
    if (size > _capacity) _capacity = std::max(2 * _capacity, size);
    return Unread().size() >= size;
}

std::span<const uint8_t> PacketReader::Consume(size_t size) {
    const std::span<const uint8_t> bytes = Unread().first(size);
    _position += size;
    return bytes;
}

std::span<const uint8_t> PacketReader::Decompress(std::span<const uint8_t> payload, WirePacketCompression compression) {
    if (compression == WirePacketCompression::None) return payload;
    if (compression != WirePacketCompression::Deflate) {
        const InvalidOperationException unknown(Format("Unknown packet compression: {0}", compression));
        FailTransport<StreamExecutorError>(std::make_exception_ptr(unknown));
    }

    // The limit keeps a small payload from inflating without bound. The result is stored in a
    // member because the returned view must outlast this call.
    _inflated = OrWireFormatError(
        [&] { return CompressUtil::DeflateDecompress(payload, WireProtocol::MaxInflatedPayloadSize); });
    return _inflated;
}

} // namespace Vantor
