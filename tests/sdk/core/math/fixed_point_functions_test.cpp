/*
 * Tests the fixed-point functions against frozen raw results, exact products, prices and
 * floating-point references, and at the edges of their domain. F32 keeps 16 fraction bits and F64
 * keeps 32, so a raw value is the number times 2^16 or 2^32. The frozen tables demand equality in
 * every bit, while the comparison with floating point allows each faster precision level a larger
 * error.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "sdk/core/math/fixed_point.h"

namespace Vantor {
namespace {

// Saved players and prices depend on the raw values in the first three tests. Those of Log and Pow are the nearest
// to the true results, worked out to 80 decimal digits.

TEST(FixedPointFunctions, RcpIsFrozen) {
    // Quotients are cut off toward zero: 65536 / 6 is 10922.67 and gives 10922, and -3 mirrors 3.
    const std::pair<int32_t, int32_t> cases[] = {{1, 65536}, {2, 32768}, {3, 21845},  {6, 10922},
                                                 {512, 128}, {1000, 65}, {-3, -21845}};
    for (const auto& [weight, raw] : cases) EXPECT_EQ(F32::Rcp(F32::FromInt(weight)).Raw, raw) << weight;
}

TEST(FixedPointFunctions, LogIsFrozen) {
    // The first text parses to the smallest positive value, raw 1 or 2^-32, so its logarithm is
    // -32 ln 2.
    const std::pair<const char*, int64_t> cases[] = {
        {"0.0000000003", -95265423098},
        {"0.5", -2977044472},
        {"1", 0},
        {"1.05", 209552159},
        {"1.5", 1741459379},
        {"2", 2977044472},
        {"10", 9889527671},
        {"57600", 47078329874},
        {"2147483647.9", 92288378626},
    };
    for (const auto& [x, raw] : cases) EXPECT_EQ(F64::Log(F64::Parse(x)).Raw, raw) << x;
}

TEST(FixedPointFunctions, PowIsFrozen) {
    const std::tuple<const char*, const char*, int64_t> cases[] = {
        {"0.0624826388", "0.5", 1073592682},
        {"1.05", "40", 30236521068},
        {"1.1", "2", 5196910427},
        {"1.15", "150", 5465575639762973711},
        {"1.0001", "200000", 2081615342823629656},
        {"2", "0.5", 6074001000},
        {"0.9", "100", 114080},
        {"7.25", "-3.5", 4185784},
        {"2147483647", "0.999", 9027298333586421836},
    };
    for (const auto& [x, y, raw] : cases) EXPECT_EQ(F64::Pow(F64::Parse(x), F64::Parse(y)).Raw, raw) << x << "^" << y;
}

// Prices are rounded up, so a power that is one bit too large would cost a whole coin more.
TEST(FixedPointFunctions, RepresentablePowersAreExact) {
    for (const char* text : {"1", "1.5", "2", "3", "10", "1.25"}) {
        const F64 quotient = F64::Parse(text);
        F64 product = F64::One;
        // The products compared lose nothing to rounding: even 10^9 and 1.25^9, with its 18
        // fraction bits, fit F64 exactly.
        for (int32_t n = 0; n <= 9; ++n, product *= quotient) {
            EXPECT_EQ(F64::Pow(quotient, F64::FromInt(n)).Raw, product.Raw) << text << "^" << n;
        }
    }
    EXPECT_EQ(F64::Pow(F64::Ratio(1, 4), F64::Half), F64::Half);
}

TEST(FixedPointFunctions, GiveTheGamesPrices) {
    const F64 discount = F64::Half * F64::Pow(F64::Ratio(3599, 57600), F64::Half);
    // The exact price is about 105.002, so it rounds up to 106.
    EXPECT_EQ(F64::CeilToInt(60 * F64::Two * (1 - discount)), 106);

    const auto maxPower = [](F64 base, F64 quotient) {
        return F64::FloorToInt(F64::Log(F64::MaxValue / base) / F64::Log(quotient));
    };
    // The logarithm of 1 is 0, and dividing by it ends at the largest integer: a price that
    // doesn't grow never reaches the maximum.
    EXPECT_EQ(maxPower(F64::FromInt(10), F64::One), INT32_MAX);
    // MaxValue is just below 2^31, so 30 is the last whole power that fits.
    EXPECT_EQ(maxPower(F64::One, F64::Two), 30);
    EXPECT_EQ(F64::CeilToInt(100 * F64::Pow(F64::Parse("1.1"), F64::Two)), 121);
}

TEST(FixedPointFunctions, AgreeWithFloatingPoint) {
    struct Case {
        F64 (*Fixed)(F64, Precision);
        double (*Reference)(double);
        double From, To;
    };
    const Case cases[] = {
        {F64::Sqrt, std::sqrt, 0, 1e6},     {F64::RSqrt, [](double x) { return 1 / std::sqrt(x); }, 0.01, 99},
        {F64::Exp, std::exp, -30, 12},      {F64::Exp2, std::exp2, -40, 18},
        {F64::Log2, std::log2, 0.001, 999}, {F64::Sin, std::sin, -1000, 1000},
        {F64::Cos, std::cos, -7, 7},        {F64::Tan, std::tan, -1.4, 1.4},
        {F64::Asin, std::asin, -1, 1},      {F64::Acos, std::acos, -1, 1},
        {F64::Atan, std::atan, -5, 5}};
    for (const Case& function : cases) {
        for (int step = 0; step <= 40; ++step) {
            const F64 x = F64::FromDouble(std::lerp(function.From, function.To, step / 40.0));
            // The reference is taken at x after its conversion to fixed point, so the rounding of
            // the argument doesn't count as an error of the function.
            const double expected = function.Reference(x.Double());
            const double scale = std::max(1.0, std::abs(expected));
            SCOPED_TRACE(testing::Message() << "function " << &function - cases << " at " << x.Double());
            // This is one raw unit of F64, even for large results; the faster levels may be
            // further off as the result grows beyond 1.
            EXPECT_NEAR(function.Fixed(x, Precision::Standard).Double(), expected, 0x1p-32);
            EXPECT_NEAR(function.Fixed(x, Precision::Fast).Double(), expected, 1e-6 * scale);
            EXPECT_NEAR(function.Fixed(x, Precision::Fastest).Double(), expected, 1e-2 * scale);
        }
    }
    EXPECT_NEAR(F32::Atan2(F32::Neg1, -F32::Two).Double(), std::atan2(-1, -2), 0x1p-16);
}

TEST(FixedPointFunctions, SaturateAndReportInvalidArguments) {
    EXPECT_EQ(F64::Pow(F64::MaxValue, F64::MaxValue), F64::MaxValue);
    EXPECT_EQ(F64::Pow(F64::FromRaw(1), F64::MinValue), F64::MaxValue);
    EXPECT_EQ(F64::Pow(F64::Half, F64::MaxValue), 0);
    // The reciprocal of 2^-16 is 65536, beyond the range of F32, so it saturates.
    EXPECT_EQ(F32::Rcp(F32::FromRaw(1)), F32::MaxValue);

    // Static, so that the handler, a lambda without captures, can reach it.
    static std::string reported;
    reported.clear();
    SetInvalidFixedPointArgumentHandler([](std::string_view function, double) { reported += function; });
    EXPECT_EQ(F64::Log(F64::Zero), 0);
    EXPECT_EQ(F64::Pow(F64::Neg1, F64::Half), 0);
    EXPECT_EQ(F32::Rcp(F32::Zero), 0);
    // Zero to a positive power is a valid 0 and isn't reported, so Pow appears just once in the
    // text below.
    EXPECT_EQ(F64::Pow(F64::Zero, F64::Half), 0);
    SetInvalidFixedPointArgumentHandler(nullptr);
    EXPECT_EQ(reported, "LogPowRcp");
}

} // namespace
} // namespace Vantor
