// Splitting, replacing, shortening and masking of texts. Lengths count UTF-16 units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

/// Views into `text`, empty parts included: there is always one more part than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replacement);
/// An empty `search` is an `ArgumentException`.
std::string ReplaceAll(std::string_view text, std::string_view search, std::string_view replacement);

/// A text that is too long ends in "...", which counts toward the limit.
std::string ShortenString(std::string_view text, int32_t maxLength);
/// A text that is too long is cut without a mark.
std::string Excerpt(std::string_view text, int32_t maxLength);

/// How much of a value from outside a message quotes.
inline constexpr int32_t MaxQuotedValueLength = 200;
/// The value as a message quotes it: at most its first 200 characters, then "..." if there is more, so that a huge
/// cell or payload cannot make a huge message.
std::string QuotedValue(std::string_view value);

/// Masks a secret for a log. Only a long one keeps its last four characters.
std::string SanitizeString(std::string_view text);

template <class NullableText>
    requires requires(const NullableText& text) { text.HasValue(); }
std::string SanitizeString(const NullableText& text) {
    return text.HasValue() ? SanitizeString(*text) : "null";
}

/// The windows of `minLength` to `maxLength` code points that start at each position, for a prefix-searched index.
std::vector<std::string> ComputeStringSearchSuffixes(std::string_view text, int32_t maxSuffixes, int32_t minLength,
                                                     int32_t maxLength);

/// Removes line and block comments, except inside "strings", 'characters' and @"verbatim strings".
std::string StripComments(std::string_view source);

} // namespace Vantor
