// Bytes as text and back: hexadecimal, decimal, and the Base32 and Base64 of RFC 4648.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

/// Lower case, two digits a byte.
std::string ToHexString(std::span<const uint8_t> bytes);
/// Either case, optionally after "0x" or "0X". Anything else is an `ArgumentException`.
std::vector<uint8_t> ParseHexString(std::string_view text);
/// Digits alone, in either case. Anything else, or more than fits, is a `FormatException`.
uint64_t ParseHexUInt64(std::string_view digits);

/// The first bytes in decimal: "1, 2, 255".
std::string BytesToString(std::span<const uint8_t> bytes, size_t maxCount = SIZE_MAX);

std::string ToBase64String(std::span<const uint8_t> bytes);
/// White space is ignored. Malformed text is a `FormatException`.
std::vector<uint8_t> FromBase64String(std::string_view text);
/// Whether the text has the length and the characters of Base64.
bool IsBase64Encoded(std::string_view text);

namespace Base32Codec {

std::string EncodeToString(std::span<const uint8_t> bytes, bool pad);
/// Upper case only; bits left over at the end must be zero.
std::optional<std::vector<uint8_t>> TryDecodeToBytes(std::string_view text, bool padded);

} // namespace Base32Codec

} // namespace Vantor
