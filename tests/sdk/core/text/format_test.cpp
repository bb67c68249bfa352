/*
 * Covers the composite formatting of Format, with its placeholders, alignment and number patterns,
 * and the number parsing that complements it. Malformed templates and texts must surface as
 * FormatException, and well-formed numbers outside the target type as OverflowException.
 */
#include "sdk/core/text/format.h"

#include <gmock/gmock.h>

#include "sdk/core/enum.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/pointers.h"
#include "sdk/core/text/parse.h"
#include "sdk/core/version_range.h"

namespace Vantor {
namespace {

VANT_ENUM(Weather, Sunny, Rainy);

TEST(Format, PlacesAndPadsArguments) {
    EXPECT_EQ(Format("{1}{0}{1}", "a", std::string("b"), "unused"), "bab");
    // Doubled braces print one brace, so the last group reads as an escaped brace, the placeholder
    // {1} and another escaped brace.
    EXPECT_EQ(Format("{0}{{ {1:00} }} {{{1}}}", 'T', 5), "T{ 05 } {5}");
    // A positive width pads on the left and a negative one on the right. It counts characters: "é"
    // has two bytes yet gets two blanks to fill a width of 3.
    EXPECT_EQ(Format("[{0,3}][{0,-3}][{1,4:D2}]", "é", 7), "[  é][é  ][  07]");
}

TEST(Format, TakesEveryKindOfValue) {
    EXPECT_EQ(Format("{0} {1} {2} {3}", true, uint8_t{200}, Weather::Rainy, VantVersionRange(3, 7)),
              "True 200 Rainy 3..7");
    EXPECT_EQ(Format("{0:D2} {1} {2}", Nullable<int>(4), Nullable<std::string>("x"), MakeOwned<int>(6)), "04 x 6");
    // Each kind of null prints as nothing instead of throwing.
    EXPECT_EQ(Format("[{0}{1}{2}]", Nullable<int>(), Ptr<int>(), static_cast<const char*>(nullptr)), "[]");

    const IOException error("outer", std::make_exception_ptr(std::runtime_error("inner")));
    EXPECT_EQ(Format("{0}", error), "IOException: outer ---> std::runtime_error: inner");
}

TEST(Format, Numbers) {
    // D3 counts digits without the sign. Hexadecimal shows the two's complement of the argument's
    // own type, so the int -5 has eight digits and X2 is only a minimum.
    EXPECT_EQ(Format("{0:D3} {0:000} {0:X2} {1:x4} {2}", -5, uint8_t{171}, INT64_MIN),
              "-005 -005 FFFFFFFB 00ab -9223372036854775808");
    EXPECT_EQ(Format("{0:N0} {0:#,##0.0} {1:X16}", 1234567, UINT64_MAX), "1,234,567 1,234,567.0 FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Format("{0} {1}", 0.1F, 1e7F), "0.1 1E+07");

    // Halves round away from zero (0.25 to 0.3, -2.5 to -3), and a carry may add a digit (99.96 to
    // 100.0). A negative value that rounds to zero loses its sign.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"{0}", 0, "0"},
        {"{0}", -1200, "-1200"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", 1.5e15, "1.5E+15"},
        {"{0:0.0}", 0.25, "0.3"},
        {"{0:0.0}", 99.96, "100.0"},
        {"{0:0.0}", -0.04, "0.0"},
        {"{0:F2}", 0.005, "0.01"},
        {"{0:F2}", 0.0009, "0.00"},
        {"{0:F0}", -2.5, "-3"},
        {"{0:0.0#}", 1.5, "1.5"},
        {"{0:0%}", 0.256, "26%"},
        {"{0:F1}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& [pattern, value, expected] : cases) EXPECT_EQ(Format(pattern, value), expected) << pattern;
}

TEST(Format, BadTemplatesAreCatchable) {
    // Most of these are broken in themselves, but {1} fails because there is one argument, and
    // {0:D2} because that argument is not an integer.
    for (const char* pattern :
         {"{", "}", "{0", "{}", "{1}", "{-1}", "{a}", "{0,}", "{0{0}}", "{0,99999999}", "{0:D2}"}) {
        EXPECT_THROW(Format(pattern, 1.5), FormatException) << pattern;
    }
}

TEST(ParseNumber, TellsMalformedFromTooLarge) {
    EXPECT_EQ(ParseNumber<int32_t>(" +42\t"), 42);
    EXPECT_EQ(ParseNumber<int8_t>("-128"), -128);
    EXPECT_EQ(ParseNumber<double>("-1.5e2"), -150);
    for (const char* text : {"", "+", "+-1", "1.0", "1 2", "0x1"})
        EXPECT_THROW(ParseNumber<int32_t>(text), FormatException);
    EXPECT_THROW(ParseNumber<uint8_t>("256"), OverflowException);
    // "-1" is a well-formed number, so it counts as out of range and not as malformed.
    EXPECT_THROW(ParseNumber<uint32_t>("-1"), OverflowException);
    EXPECT_FALSE(TryParseNumber<int64_t>("9223372036854775808"));
}

} // namespace
} // namespace Vantor
