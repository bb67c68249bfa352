// Texts are held as UTF-8, but the limits shared with the server count UTF-16 units or code points. These functions
// measure and cut in those units and never split a character. A malformed byte sequence counts as one character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantor {

bool IsValidUtf8(std::string_view text);

/// Malformed input becomes U+FFFD in both directions.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::u32string ToCodepoints(std::string_view text);
void AppendCodepoint(std::string& text, char32_t codepoint);

int32_t Utf16Length(std::string_view text);
/// The longest beginning, or ending, of at most `maxUnits` UTF-16 units.
std::string_view Utf16Prefix(std::string_view text, int32_t maxUnits);
std::string_view Utf16Suffix(std::string_view text, int32_t maxUnits);

int32_t StringLengthCodepoints(std::string_view text);
std::string_view ClampStringToLengthCodepoints(std::string_view text, int32_t maxCodepoints);

/// The longest beginning that is strictly shorter than `maxBytes`. Malformed text is an `InvalidOperationException`.
std::string_view ShortenStringToUtf8ByteLength(std::string_view text, int32_t maxBytes);

/// Without the Unicode white space at the ends.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
bool IsBlank(std::string_view text);

/// Letter case by the one-to-one mappings that hold in every language.
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace Vantor
