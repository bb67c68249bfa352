/*
 * Cuts, replaces, masks and strips texts, mostly by taking pieces off the front of a `string_view`
 * until nothing is left. Whatever is limited by length goes through the Unicode helpers, so a cut
 * falls between characters and not inside one. `StripComments` relies on the three measuring
 * helpers to tell how far a comment or literal reaches.
 */
#include "sdk/core/text/strings.h"

#include <algorithm>
#include <utility>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/unicode.h"

namespace Vantor {
namespace {

// Each of these measures what `source` begins with, and gives 0 if that is not of its kind or is never closed.

size_t CommentLength(std::string_view source) {
    // The line break is not part of the comment, so it survives the stripping.
    if (source.starts_with("//")) return std::min(source.find_first_of("\r\n"), source.size());
    if (!source.starts_with("/*")) return 0;
    const size_t close = source.find("*/", 2);
    return close == source.npos ? 0 : close + 2;
}

size_t VerbatimLiteralLength(std::string_view source) {
    if (!source.starts_with("@\"")) return 0;
    // A doubled quote stands for one quote inside the literal and is skipped as a pair; in @"a""b"
    // the search goes on at b and the length is 7.
    for (size_t quote = source.find('"', 2); quote != source.npos; quote = source.find('"', quote + 2)) {
        if (!source.substr(quote).starts_with("\"\"")) return quote + 1;
    }
    return 0;
}

size_t QuotedLiteralLength(std::string_view source) {
    if (!source.starts_with('"') && !source.starts_with('\'')) return 0;
    bool isEscaped = false;
    for (size_t i = 1; i < source.size() && source[i] != '\n'; ++i) {
        if (source[i] == source.front() && !isEscaped) return i + 1;
        // A backslash that is itself escaped escapes nothing, so a literal ending in two
        // backslashes still closes at its quote.
        isEscaped = source[i] == '\\' && !isEscaped;
    }
    return 0;
}

} // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replacement) {
    std::string result(text);
    // An empty `search` is found at 0, which puts the replacement in front of the text.
    if (const size_t start = text.find(search); start != text.npos) result.replace(start, search.size(), replacement);
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    // An empty text is found at 0 every time and would keep the loop from advancing.
    if (search.empty()) throw ArgumentException("The text to replace must not be empty", "search");

    std::string result;
    // Inserted text is not searched again: replacing "a" by "aa" in "aba" gives "aabaa".
    for (size_t start = text.find(search); start != text.npos; start = text.find(search)) {
        result.append(text.substr(0, start)).append(replacement);
        text.remove_prefix(start + search.size());
    }
    return result.append(text);
}

std::string ShortenString(std::string_view text, int32_t maxLength) {
    constexpr std::string_view Ellipsis = "...";
    if (Utf16Length(text) <= maxLength) return std::string(text);
    // With a limit of 10, 7 units of text remain; one fewer if a surrogate pair would straddle the
    // cut.
    return Excerpt(text, maxLength - Utf16Length(Ellipsis)).append(Ellipsis);
}

std::string Excerpt(std::string_view text, int32_t maxLength) {
    return std::string(Utf16Prefix(text, maxLength));
}

std::string QuotedValue(std::string_view value) {
    if (Utf16Length(value) <= MaxQuotedValueLength) return std::string(value);
    // Unlike in `ShortenString`, the dots come on top of the limit.
    return Excerpt(value, MaxQuotedValueLength).append("...");
}

std::string SanitizeString(std::string_view text) {
    constexpr int32_t MaxFullyMaskedLength = 12;
    constexpr int32_t ShownLength = 4;
    const int32_t length = Utf16Length(text);
    const std::string_view shown = Utf16Suffix(text, length > MaxFullyMaskedLength ? ShownLength : 0);
    // The mask is sized by what is really shown, so the result keeps the UTF-16 length: 13 ASCII
    // characters give nine X and the last four.
    return std::string(length - Utf16Length(shown), 'X').append(shown);
}

std::vector<std::string> ComputeStringSearchSuffixes(std::string_view text, int32_t maxSuffixes, int32_t minLength,
                                                     int32_t maxLength) {
    if (maxSuffixes < 1) throw ArgumentException("maxSuffixes must be positive", "maxSuffixes");
    if (minLength < 1) throw ArgumentException("minLength must be at least 1", "minLength");
    if (maxLength < minLength) throw ArgumentException("maxLength must not be smaller than minLength", "maxLength");

    std::vector<std::string> suffixes;
    while (std::cmp_less(suffixes.size(), maxSuffixes)) {
        const std::string_view window = ClampStringToLengthCodepoints(text, maxLength);
        // For "abcd" with lengths 2 to 3 the windows are "abc", "bcd" and "cd"; "d" is too short
        // and ends the loop. As `minLength` is at least 1, running out of text ends it too.
        if (StringLengthCodepoints(window) < minLength) break;
        suffixes.emplace_back(window);
        text.remove_prefix(ClampStringToLengthCodepoints(text, 1).size());
    }
    return suffixes;
}

std::string StripComments(std::string_view source) {
    std::string stripped;
    while (!source.empty()) {
        size_t length = CommentLength(source);
        if (length == 0) {
            // At least one character is taken, so the loop advances even at an unclosed literal.
            // Verbatim literals must be recognised at their "@", because in them a backslash
            // before the closing quote escapes nothing.
            length = std::max({VerbatimLiteralLength(source), QuotedLiteralLength(source), size_t{1}});
            stripped += source.substr(0, length);
        }
        source.remove_prefix(length);
    }
    return stripped;
}

} // namespace Vantor
