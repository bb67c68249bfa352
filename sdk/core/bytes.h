// Small conversions on runs of bytes.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Vantor {

/// The same memory, seen as UTF-8 bytes or as text.
inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <std::unsigned_integral T>
constexpr T ByteSwap(T value) {
    T swapped = 0;
    for (size_t i = 0; i < sizeof(T); ++i) swapped = static_cast<T>(swapped << 8 | ((value >> (8 * i)) & 0xFF));
    return swapped;
}

constexpr std::array<uint8_t, sizeof(uint64_t)> GetBigEndianBytes(uint64_t value) {
    std::array<uint8_t, sizeof(uint64_t)> bytes{};
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, value >>= 8) *byte = static_cast<uint8_t>(value);
    return bytes;
}

template <class... Runs>
std::vector<uint8_t> ConcatBytes(const Runs&... runs) {
    std::vector<uint8_t> bytes;
    bytes.reserve((runs.size() + ...));
    (bytes.insert(bytes.end(), runs.begin(), runs.end()), ...);
    return bytes;
}

} // namespace Vantor
