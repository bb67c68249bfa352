/*
 * Walks UTF-8 one character at a time with ICU's macros, and builds measuring, cutting, trimming,
 * conversion and case mapping on that walk. `PrefixWhile` and `SuffixWhile` decode a character,
 * ask a predicate and stop at the first refusal; most public functions are a predicate or visitor
 * handed to them. Limits are kept by predicates that count down their own copy of the maximum.
 * Results of type `string_view` point into the caller's text.
 */
#include "sdk/core/text/unicode.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <array>

#include "sdk/core/exceptions.h"

namespace Vantor {
namespace {

constexpr UChar32 ReplacementCharacter = 0xFFFD;

// `IsWellFormed` is separate from `Codepoint` because a text may properly contain U+FFFD, which
// must not pass for a decoding error.
struct Character {
    UChar32 Codepoint = ReplacementCharacter;
    size_t Bytes = 0;
    bool IsWellFormed = false;

    int32_t Utf16Units() const { return U16_LENGTH(Codepoint); }
};

// ICU reports a malformed sequence as a negative value but still moves the offset past it, so
// `Bytes` is what has to be skipped in either case.
Character MakeCharacter(UChar32 decoded, size_t bytes) {
    return {decoded < 0 ? ReplacementCharacter : decoded, bytes, decoded >= 0};
}

// The text must not be empty, as `U8_NEXT` reads a byte before it checks the length. The loops
// that call this test for the end first.
Character FirstCharacter(std::string_view text) {
    size_t offset = 0;
    UChar32 decoded = 0;
    U8_NEXT(text.data(), offset, text.size(), decoded);
    return MakeCharacter(decoded, offset);
}

Character LastCharacter(std::string_view text) {
    // `U8_PREV` hands the offset to ICU as a pointer to int32_t, so it cannot be a size_t.
    auto offset = static_cast<int32_t>(text.size());
    UChar32 decoded = 0;
    U8_PREV(text.data(), 0, offset, decoded);
    return MakeCharacter(decoded, text.size() - offset);
}

/// Visits characters from the start for as long as `accept` agrees, and returns those that it accepted.
template <class Predicate>
std::string_view PrefixWhile(std::string_view text, Predicate accept) {
    // `accept` sees the characters once each and in order, and is not asked again after a refusal.
    // The predicates that count down depend on this.
    size_t length = 0;
    while (length < text.size()) {
        const Character character = FirstCharacter(text.substr(length));
        if (!accept(character)) break;
        length += character.Bytes;
    }
    return text.substr(0, length);
}

template <class Predicate>
std::string_view SuffixWhile(std::string_view text, Predicate accept) {
    size_t start = text.size();
    while (start > 0) {
        const Character character = LastCharacter(text.substr(0, start));
        if (!accept(character)) break;
        start -= character.Bytes;
    }
    return text.substr(start);
}

template <class Visitor>
void ForEachCharacter(std::string_view text, Visitor visit) {
    PrefixWhile(text, [&](const Character& character) {
        visit(character);
        return true;
    });
}

bool IsWhiteSpace(const Character& character) {
    return u_isUWhiteSpace(character.Codepoint) != 0;
}

std::string MapCodepoints(std::string_view text, UChar32 (*map)(UChar32)) {
    std::string result;
    // Only a hint, since a mapped character can differ in size: the two-byte U+0131 becomes the
    // one-byte "I".
    result.reserve(text.size());
    ForEachCharacter(text, [&](const Character& character) { AppendCodepoint(result, map(character.Codepoint)); });
    return result;
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    // The walk stops at the first malformed sequence, so it covers the whole text only if there is
    // none. Empty text is valid.
    return PrefixWhile(text, [](const Character& character) { return character.IsWellFormed; }).size() == text.size();
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    ForEachCharacter(text, [&](const Character& character) {
        if (character.Utf16Units() == 1) {
            result += static_cast<char16_t>(character.Codepoint);
        } else {
            // Beyond U+FFFF a character takes two units: U+1F600 becomes D83D DE00.
            result += {U16_LEAD(character.Codepoint), U16_TRAIL(character.Codepoint)};
        }
    });
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (size_t offset = 0; offset < text.size();) {
        UChar32 codepoint = 0;
        // A lone surrogate comes out as itself, and `AppendCodepoint` then replaces it.
        U16_NEXT(text, offset, text.size(), codepoint);
        AppendCodepoint(result, codepoint);
    }
    return result;
}

std::u32string ToCodepoints(std::string_view text) {
    std::u32string result;
    ForEachCharacter(text, [&](const Character& character) { result += static_cast<char32_t>(character.Codepoint); });
    return result;
}

void AppendCodepoint(std::string& text, char32_t codepoint) {
    // `U8_APPEND_UNSAFE` checks nothing, so values that UTF-8 cannot hold are replaced first.
    if (codepoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codepoint)) codepoint = ReplacementCharacter;
    std::array<char, U8_MAX_LENGTH> bytes{};
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codepoint);
    text.append(bytes.data(), length);
}

int32_t Utf16Length(std::string_view text) {
    int32_t units = 0;
    ForEachCharacter(text, [&](const Character& character) { units += character.Utf16Units(); });
    return units;
}

std::string_view Utf16Prefix(std::string_view text, int32_t maxUnits) {
    // For "a" followed by U+1F600 and a limit of 2, "a" leaves 1 and the pair would leave -1, so
    // the result is just "a". A limit of 0 or less gives an empty view.
    return PrefixWhile(text, [&](const Character& character) { return (maxUnits -= character.Utf16Units()) >= 0; });
}

std::string_view Utf16Suffix(std::string_view text, int32_t maxUnits) {
    return SuffixWhile(text, [&](const Character& character) { return (maxUnits -= character.Utf16Units()) >= 0; });
}

int32_t StringLengthCodepoints(std::string_view text) {
    int32_t count = 0;
    ForEachCharacter(text, [&](const Character&) { ++count; });
    return count;
}

std::string_view ClampStringToLengthCodepoints(std::string_view text, int32_t maxCodepoints) {
    return PrefixWhile(text, [&](const Character&) { return maxCodepoints-- > 0; });
}

std::string_view ShortenStringToUtf8ByteLength(std::string_view text, int32_t maxBytes) {
    return PrefixWhile(text, [&](const Character& character) {
        // Tested before the budget, so a malformed character right at the cut throws as well. What
        // lies behind the cut is not looked at.
        if (!character.IsWellFormed) {
            throw InvalidOperationException("stray surrogate is illegal and cannot be encoded to utf8");
        }
        maxBytes -= static_cast<int32_t>(character.Bytes);
        // Using up the budget exactly is already too much: "abc" with a limit of 3 gives "ab".
        return maxBytes > 0;
    });
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string_view TrimStart(std::string_view text) {
    return text.substr(PrefixWhile(text, IsWhiteSpace).size());
}

std::string_view TrimEnd(std::string_view text) {
    return text.substr(0, text.size() - SuffixWhile(text, IsWhiteSpace).size());
}

bool IsBlank(std::string_view text) {
    // Empty text counts as blank.
    return TrimStart(text).empty();
}

std::string ToUpperInvariant(std::string_view text) {
    return MapCodepoints(text, u_toupper);
}

std::string ToLowerInvariant(std::string_view text) {
    return MapCodepoints(text, u_tolower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        const Character left = FirstCharacter(a);
        const Character right = FirstCharacter(b);
        // Characters are compared by their one-to-one upper case, so "ß" does not equal "ss".
        if (u_toupper(left.Codepoint) != u_toupper(right.Codepoint)) return false;
        // Each side advances by its own size, because equal letters may differ in bytes, such as
        // "i" and U+0131.
        a.remove_prefix(left.Bytes);
        b.remove_prefix(right.Bytes);
    }
    // If only one side has run out, it is merely the beginning of the other.
    return a.empty() && b.empty();
}

} // namespace Vantor
