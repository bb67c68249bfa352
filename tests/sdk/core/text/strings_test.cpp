/*
 * Checks the text helpers: Unicode counting and cutting, collation, shortening and masking,
 * comment stripping, and the byte encodings. The recurring theme is the unit in which a length is
 * measured, be it UTF-8 bytes, UTF-16 units or codepoints, and that a cut never splits a
 * character.
 */
#include "sdk/core/text/strings.h"

#include <gmock/gmock.h>

#include "sdk/core/bytes.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/nullable.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/core/text/collation.h"
#include "sdk/core/text/unicode.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

TEST(Unicode, CountsAndCutsWholeCharacters) {
    // The characters take 1, 2, 3, 4 and 1 bytes, 11 in all. The emoji takes two UTF-16 units,
    // hence 6 units for 5 codepoints.
    constexpr std::string_view Text = "aé€😀b";
    EXPECT_EQ(Utf16Length(Text), 6);
    EXPECT_EQ(StringLengthCodepoints(Text), 5);
    // Three characters use 3 units, and the emoji would need 5, so one unit stays unused.
    EXPECT_EQ(Excerpt(Text, 4), "aé€");
    EXPECT_EQ(Utf16Suffix(Text, 2), "b");
    EXPECT_EQ(ClampStringToLengthCodepoints(Text, 4), "aé€😀");
    // The byte limit is exclusive: the first four characters take exactly 10 bytes, so the emoji
    // must go, just as "abc" loses a letter at limit 3.
    EXPECT_EQ(ShortenStringToUtf8ByteLength(Text, 10), "aé€");
    EXPECT_EQ(ShortenStringToUtf8ByteLength("abc", 3), "ab");
    EXPECT_TRUE(ToUtf16(Text) == u"aé€😀b");
    EXPECT_EQ(ToUtf8(u"aé€😀b"), Text);
    EXPECT_EQ(Trim("\u00A0 x y\n\u3000"), "x y");
    EXPECT_TRUE(EqualsIgnoreCase("Äiti", "äITI"));
}

TEST(Unicode, SurvivesMalformedText) {
    EXPECT_FALSE(IsValidUtf8("a\xF0\x9F"));
    EXPECT_EQ(ToUpperInvariant("a\xF0\x9F"), "A\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string(1, 0xD800)), "\uFFFD");
    // These bytes encode the surrogate U+D800, which is not valid in UTF-8.
    EXPECT_THROW(ShortenStringToUtf8ByteLength("\xED\xA0\x80", 10), InvalidOperationException);
}

TEST(Collation, OrdersLikeADictionary) {
    std::vector<std::string> names{"b", "Item2", "A", "Item10", "a", "Item_1", "B", "", "é"};
    std::ranges::sort(names, LinguisticLess());
    // Lower case precedes upper only between otherwise equal texts, and é sorts among the letters
    // near e. Digits compare one by one, so Item10 comes before Item2.
    EXPECT_THAT(names, ElementsAre("", "a", "A", "b", "B", "é", "Item_1", "Item10", "Item2"));
    EXPECT_EQ(CompareLinguistic({}, ""), 0);
}

TEST(Strings, ShortenMaskAndReplace) {
    EXPECT_EQ(ShortenString("abcde", 5), "abcde");
    // The three dots count towards the limit, leaving room for two letters.
    EXPECT_EQ(ShortenString("abcdef", 5), "ab...");
    const std::string a200(200, 'a');
    EXPECT_EQ(QuotedValue(a200), a200);
    EXPECT_EQ(QuotedValue(a200 + "b"), a200 + "...");
    EXPECT_EQ(QuotedValue(a200.substr(1) + "\U0001F600"), a200.substr(1) + "..."); // no half of a surrogate pair
    // Up to 12 characters are masked entirely; from 13 on, the last four stay readable.
    EXPECT_EQ(SanitizeString("123456789012"), "XXXXXXXXXXXX");
    EXPECT_EQ(SanitizeString("1234567890123"), "XXXXXXXXX0123");
    EXPECT_EQ(SanitizeString(Nullable<std::string>()), "null");
    EXPECT_EQ(ReplaceFirst("a-b-c", "-", "--"), "a--b-c");
    // Inserted text is not searched again, or replacing "-" with "--" would never end.
    EXPECT_EQ(ReplaceAll("a-b-c", "-", "--"), "a--b--c");
    EXPECT_THAT(Split(",a,", ','), ElementsAre("", "a", ""));
}

TEST(Strings, SearchSuffixesAreWindowsOfCodepoints) {
    // Windows hold at most 3 codepoints and shrink at the end of the text down to the minimum of
    // 2, so "ef" is kept and "f" is not. The second argument caps the number of windows, which
    // cuts the next example to two.
    EXPECT_THAT(ComputeStringSearchSuffixes("abcdef", 10, 2, 3), ElementsAre("abc", "bcd", "cde", "def", "ef"));
    EXPECT_THAT(ComputeStringSearchSuffixes("😀éab", 2, 1, 2), ElementsAre("😀é", "éa"));
    EXPECT_THROW(ComputeStringSearchSuffixes("a", 1, 2, 1), ArgumentException);
}

TEST(Strings, StripCommentsSparesLiterals) {
    // The cases cover a quote inside a comment, an escaped quote and a quote as a character
    // literal, and a verbatim string, where "" is a quote and a backslash escapes nothing. In the
    // last, a stray apostrophe does not hide the comment after it, and an unclosed block comment
    // stays.
    const std::pair<const char*, const char*> cases[] = {
        {"a // \"b\nc /* d\n*/e", "a \nc e"},
        {R"("a\"//b" '"' // c)", R"("a\"//b" '"' )"},
        {R"(@"a""//\" // b)", R"(@"a""//\" )"},
        {"it's // a\n'b' /* open", "it's \n'b' /* open"},
    };
    for (const auto& [source, stripped] : cases) EXPECT_EQ(StripComments(source), stripped);
}

TEST(ByteText, Hexadecimal) {
    EXPECT_EQ(BytesToString(ParseHexString("0x0A1bFF"), 2), "10, 27");
    EXPECT_EQ(ToHexString(GetBigEndianBytes(ByteSwap(uint64_t{0x01AB}))), "ab01000000000000");
    EXPECT_THROW(ParseHexString("abc"), ArgumentException);
    EXPECT_THROW(ParseHexString("0g"), ArgumentException);
}

TEST(ByteText, Base32AndBase64MatchTheRfc) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "", ""},
        {"f", "MY======", "Zg=="},
        {"fo", "MZXQ====", "Zm8="},
        {"fooba", "MZXW6YTB", "Zm9vYmE="},
        {"foobar", "MZXW6YTBOI======", "Zm9vYmFy"},
    };
    for (const auto& [plain, base32, base64] : cases) {
        EXPECT_EQ(Base32Codec::EncodeToString(AsBytes(plain), true), base32);
        EXPECT_EQ(AsText(Base32Codec::TryDecodeToBytes(base32, true).value()), plain);
        EXPECT_EQ(ToBase64String(AsBytes(plain)), base64);
        EXPECT_EQ(AsText(FromBase64String(base64)), plain);
        EXPECT_TRUE(IsBase64Encoded(base64));
    }
    // In order: missing padding, lower case, leftover bits that are not zero, and a lone symbol,
    // whose 5 bits cannot fill a byte.
    for (const char* text : {"MY", "my======", "MZ======", "M======="}) {
        EXPECT_FALSE(Base32Codec::TryDecodeToBytes(text, true)) << text;
    }
    for (const char* text : {"Zg=", "Z===", "Z=g="}) {
        EXPECT_FALSE(IsBase64Encoded(text)) << text;
        EXPECT_THROW(FromBase64String(text), FormatException) << text;
    }
}

} // namespace
} // namespace Vantor
