#include "sdk/core/text/byte_text.h"

#include <algorithm>
#include <charconv>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/ascii.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/unicode.h"

namespace Vantor {
namespace {

constexpr int BitsPerByte = 8;
constexpr char Padding = '=';

/// An encoding that spends one character on every few bits, most significant first.
struct Encoding {
    std::string_view Alphabet;
    int BitsPerCharacter;
    size_t GroupLength;
    size_t MaxPadding;

    std::string Encode(std::span<const uint8_t> bytes, bool pad) const {
        const size_t mask = Alphabet.size() - 1;
        std::string text;
        uint32_t bits = 0;
        int bitCount = 0;
        for (const uint8_t byte : bytes) {
            bits = bits << BitsPerByte | byte;
            for (bitCount += BitsPerByte; bitCount >= BitsPerCharacter; bitCount -= BitsPerCharacter) {
                text += Alphabet[(bits >> (bitCount - BitsPerCharacter)) & mask];
            }
        }
        if (bitCount > 0) text += Alphabet[(bits << (BitsPerCharacter - bitCount)) & mask];
        while (pad && text.size() % GroupLength != 0) text += Padding;
        return text;
    }

    std::string_view WithoutPadding(std::string_view text) const {
        for (size_t i = 0; i < MaxPadding && text.ends_with(Padding); ++i) text.remove_suffix(1);
        return text;
    }

    std::optional<std::vector<uint8_t>> Decode(std::string_view text, bool padded) const {
        if (padded && text.size() % GroupLength != 0) return std::nullopt;

        std::vector<uint8_t> bytes;
        uint32_t bits = 0;
        int bitCount = 0;
        for (const char character : padded ? WithoutPadding(text) : text) {
            const size_t digit = Alphabet.find(character);
            if (digit == Alphabet.npos) return std::nullopt;
            bits = bits << BitsPerCharacter | static_cast<uint32_t>(digit);
            bitCount += BitsPerCharacter;
            if (bitCount < BitsPerByte) continue;

            bitCount -= BitsPerByte;
            bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
            bits &= (1U << bitCount) - 1;
        }
        if (bits != 0) return std::nullopt;
        return bytes;
    }
};

constexpr Encoding Hex{"0123456789abcdef", 4, 2, 0};
constexpr Encoding Base32{"ABCDEFGHIJKLMNOPQRSTUVWXYZ234567", 5, 8, 6};
constexpr Encoding Base64{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/", 6, 4, 2};

} // namespace

std::string ToHexString(std::span<const uint8_t> bytes) {
    return Hex.Encode(bytes, false);
}

std::vector<uint8_t> ParseHexString(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
    if (Utf16Length(text) % 2 != 0) throw ArgumentException("Must have an even number of hex characters");

    const std::string digits = ToLowerAscii(text);
    if (const size_t stray = digits.find_first_not_of(Hex.Alphabet); stray != digits.npos) {
        throw ArgumentException(Format("Invalid hex character: '{0}' (expecting 0..9, a..f, or A..F)",
                                       ClampStringToLengthCodepoints(text.substr(stray), 1)));
    }
    return Hex.Decode(digits, false).value();
}

uint64_t ParseHexUInt64(std::string_view digits) {
    uint64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    if (error != std::errc() || stop != end) {
        throw FormatException(Format("'{0}' is not a valid hexadecimal number", digits));
    }
    return value;
}

std::string BytesToString(std::span<const uint8_t> bytes, size_t maxCount) {
    return Join(", ", bytes.first(std::min(maxCount, bytes.size())));
}

std::string ToBase64String(std::span<const uint8_t> bytes) {
    return Base64.Encode(bytes, true);
}

std::vector<uint8_t> FromBase64String(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, IsAsciiWhiteSpace);
    std::optional<std::vector<uint8_t>> bytes = Base64.Decode(compact, true);
    if (!bytes) throw FormatException("The text is not valid Base64");
    return std::move(*bytes);
}

bool IsBase64Encoded(std::string_view text) {
    if (Utf16Length(text) % Base64.GroupLength != 0) return false;
    return Base64.WithoutPadding(Trim(text)).find_first_not_of(Base64.Alphabet) == text.npos;
}

std::string Base32Codec::EncodeToString(std::span<const uint8_t> bytes, bool pad) {
    return Base32.Encode(bytes, pad);
}

std::optional<std::vector<uint8_t>> Base32Codec::TryDecodeToBytes(std::string_view text, bool padded) {
    return Base32.Decode(text, padded);
}

} // namespace Vantor
