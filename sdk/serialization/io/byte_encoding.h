// The primitive encodings of the wire format, on raw memory. The caller guarantees the room; IOWriter and IOReader are
// the checked way in. The server and every stored file rely on these bytes.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace Vantor::ByteEncoding {

static_assert(std::endian::native == std::endian::little);

constexpr uint8_t VarIntContinues = 0x80;
constexpr uint8_t VarIntPayload = 0x7F;
constexpr int VarIntBitsPerByte = 7;

/// The length that stands for a null string or byte string.
constexpr int32_t NullLength = -1;

/// 5, 10 and 19 for 32, 64 and 128 bits.
template <typename Unsigned>
constexpr size_t MaxVarIntSize = (sizeof(Unsigned) * 8 + VarIntBitsPerByte - 1) / VarIntBitsPerByte;

constexpr uint32_t ZigZag(int32_t value) {
    return (static_cast<uint32_t>(value) << 1) ^ static_cast<uint32_t>(value >> 31);
}
constexpr uint64_t ZigZag(int64_t value) {
    return (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63);
}
constexpr int32_t UnZigZag(uint32_t value) {
    return static_cast<int32_t>((value >> 1) ^ (0U - (value & 1)));
}
constexpr int64_t UnZigZag(uint64_t value) {
    return static_cast<int64_t>((value >> 1) ^ (uint64_t{0} - (value & 1)));
}

/// Converts to big-endian order, and back.
constexpr uint32_t SwapBytes(uint32_t value) {
    return __builtin_bswap32(value);
}
constexpr uint64_t SwapBytes(uint64_t value) {
    return __builtin_bswap64(value);
}

/// Each Put returns the position after what it wrote.
template <typename Unsigned>
constexpr uint8_t* PutVarUInt(uint8_t* out, Unsigned value) {
    while (value >= VarIntContinues) {
        *out++ = static_cast<uint8_t>(value | VarIntContinues);
        value >>= VarIntBitsPerByte;
    }
    *out++ = static_cast<uint8_t>(value);
    return out;
}

template <typename Signed>
constexpr uint8_t* PutVarInt(uint8_t* out, Signed value) {
    return PutVarUInt(out, ZigZag(value));
}

template <typename Value>
uint8_t* PutLittleEndian(uint8_t* out, Value value) {
    std::memcpy(out, &value, sizeof value);
    return out + sizeof value;
}

template <typename Integer>
uint8_t* PutBigEndian(uint8_t* out, Integer value) {
    return PutLittleEndian(out, SwapBytes(static_cast<std::make_unsigned_t<Integer>>(value)));
}

/// Nearly every text is ASCII, which spares it a full UTF-8 check.
inline bool IsAscii(std::string_view text) {
    constexpr uint64_t HighBits = 0x8080808080808080;
    uint64_t seen = 0;
    uint64_t word = 0;
    for (; text.size() >= sizeof word; text.remove_prefix(sizeof word)) {
        std::memcpy(&word, text.data(), sizeof word);
        seen |= word;
    }
    for (const char byte : text) seen |= static_cast<uint8_t>(byte);
    return (seen & HighBits) == 0;
}

} // namespace Vantor::ByteEncoding
