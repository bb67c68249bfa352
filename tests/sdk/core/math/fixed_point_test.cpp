/*
 * Pins the arithmetic, rounding, overflow behaviour and text forms of F32 and F64, and of the
 * vectors and integer helpers that go with them. Many expectations compare Raw, because flooring
 * and truncating differ only in the last raw unit, which is 1/65536 for F32 and 1/2^32 for F64.
 * The tests share no state, so each can be read and run alone.
 */
#include "sdk/core/math/fixed_point.h"

#include <gmock/gmock.h>

#include "sdk/core/exceptions.h"
#include "sdk/core/math/int_vectors.h"

namespace Vantor {
namespace {

TEST(FixedPoint, ProductsFloorAndQuotientsTruncate) {
    EXPECT_EQ(F32::Ratio(3, 2) * F32::Ratio(3, 2), F32::Ratio100(225));
    EXPECT_EQ((F32::FromRaw(1) * F32::FromRaw(1)).Raw, 0);
    // The raw product -1 is scaled down by 65536 and floors to -1, where truncation would give 0.
    EXPECT_EQ((F32::FromRaw(-1) * F32::FromRaw(1)).Raw, -1);
    EXPECT_EQ((F64::FromRaw(-1) * F64::FromRaw(1)).Raw, -1);
    // -65536 / 3 is -21845.33, which is cut towards zero; a floor would give -21846.
    EXPECT_EQ((F32::Neg1 / F32::FromInt(3)).Raw, -21845);
    EXPECT_EQ((-1 / F64::FromInt(3)).Raw, -1431655765);
    EXPECT_EQ(F64::FromInt(-7) % 4, -3);
    EXPECT_EQ(F32::FromF64(F64::FromRaw(-1)).Raw, -1);
    EXPECT_EQ(F64::Lerp(F64::Two, F64::FromInt(4), F64::Half), 3);
}

TEST(FixedPoint, OverflowAndZeroDivisorsAreDefined) {
    EXPECT_EQ(F32::FromInt(32768), F32::MinValue);
    EXPECT_EQ(F32::Abs(F32::MinValue), F32::MinValue);
    EXPECT_EQ(F64::FromInt(65536) * F64::FromInt(65536), 0);
    // Dividing by a fixed-point zero yields a set result, 0 for F32 and MaxValue for F64 even
    // under a negative dividend. An integer zero divisor throws instead, as the last two checks
    // show.
    EXPECT_EQ(F32::One / F32::Zero, 0);
    EXPECT_EQ(F32::MaxValue / F32::MinValue, 0);
    EXPECT_EQ(F64::Neg1 / F64::Zero, F64::MaxValue);
    EXPECT_EQ(F64::MinValue / F64::Half, F64::MaxValue);
    EXPECT_EQ(F64::MinValue / -1, F64::MinValue);
    // The plain C++ remainder of INT64_MIN and -1 is undefined, so this pair needs an answer of
    // its own.
    EXPECT_EQ(F64::MinValue % F64::FromRaw(-1), 0);
    EXPECT_EQ(F64::One % F64::Zero, 0);
    EXPECT_EQ(F64::FromDouble(std::numeric_limits<double>::infinity()), F64::MinValue);
    EXPECT_THROW(F32::Ratio(1, 0), DivideByZeroException);
    EXPECT_THROW(F64::One / 0, DivideByZeroException);
}

TEST(FixedPoint, HalvesRoundUpAndTheUpperBoundWins) {
    EXPECT_EQ(F32::RoundToInt(F32::Ratio10(25)), 3);
    EXPECT_EQ(F32::RoundToInt(F32::Ratio10(-25)), -2);
    // -163840 is exactly -2.5 and rounds up to -2; one raw unit lower is nearer to -3.
    EXPECT_EQ(F32::RoundToInt(F32::FromRaw(-163841)), -3);
    EXPECT_EQ(F64::CeilToInt(F64::Ratio100(1225)), 13);
    EXPECT_EQ(F64::FloorToInt(-F64::Half), -1);
    // With the bounds reversed, F32 applies the upper one last and gives 0, while the integer
    // Clamp below gives the lower one, 10.
    EXPECT_EQ(F32::Clamp(F32::FromInt(5), F32::FromInt(10), F32::Zero), 0);
    EXPECT_EQ(Clamp(5, 10, 0), 10);
}

TEST(FixedPoint, ParsesAndPrints) {
    EXPECT_EQ(F64::Parse("0.1").Raw, 429'496'729);
    // Surrounding blanks and a decimal comma are accepted. 0.1 * 2^32 is 429496729.6, and the
    // fraction is dropped before the sign counts, so both signs have the same magnitude.
    EXPECT_EQ(F64::Parse(" -0,1 ").Raw, -429'496'729);
    EXPECT_EQ(F64::Parse("-2.50000000000000000009"), F64::Ratio10(-25));
    EXPECT_EQ(F32::Parse("0.000015259").Raw, 0) << "the ninth digit would make this 1";
    EXPECT_THAT([] { F64::Parse("1.2.3"); }, testing::ThrowsMessage<InvalidOperationException>(
                                                 testing::StrEq("F64.Parse(): invalid format '1.2.3'")));
    for (const char* text : {"", ".5", "1.", "1e3"}) EXPECT_THROW(F32::Parse(text), FormatException) << text;
    EXPECT_THROW(F64::Parse("2147483648"), OverflowException);

    EXPECT_EQ(F64::Parse("1234.5").ToString(), "1,234.500000");
    EXPECT_EQ(F32::Parse("1234.5").ToString(), "1234.5");
    EXPECT_EQ(F32::FromRaw(1).ToString(), "1.52587890625E-05");
}

TEST(Vectors, WorkPerComponent) {
    // The squares add up to 25,000,000, far beyond the F32 maximum of just under 32768, so Length
    // and Normalize must not keep that sum in an F32.
    const F32Vec2 far = F32Vec2::FromInt(3000, 4000);
    EXPECT_EQ(F32Vec2::Length(far), 5000);
    EXPECT_EQ(F32Vec2::Normalize(far), F32Vec2(F32::Ratio10(6), F32::Ratio10(8)));
    EXPECT_EQ(F64Vec3::Distance(F64Vec3::Zero, F64Vec3::FromInt(2, -3, 6)), 7);
    EXPECT_EQ(F64Vec3::Cross(F64Vec3::AxisX, F64Vec3::AxisY), F64Vec3::AxisZ);
    EXPECT_EQ(F64Vec2::Sqrt(F64Vec2::FromInt(4, 9)), F64Vec2::FromInt(2, 3));
    EXPECT_EQ(F32Vec2::Clamp(-far, F32Vec2::Left, F32Vec2::One), F32Vec2::Left);
    EXPECT_EQ((far / 1000 + F32Vec2::Half).ToString(), "(3.5, 4.5)");
    // The midpoint is (1500, 1999.5), and the half rounds up to 2000.
    EXPECT_EQ(RoundToInt(F32Vec2::Lerp(F32Vec2::Down, far, F32::Half)).ToString(), "(1500, 2000)");
    // X decides before Y: (0, 9, 0) sorts below (1, 0, 0).
    EXPECT_LT(IntVector3::Up * 9, IntVector3::Right);
}

TEST(Integers, CeilToPowerOfTwo) {
    EXPECT_EQ(CeilToPowerOfTwo(0), 0);
    EXPECT_EQ(CeilToPowerOfTwo(5), 8);
    EXPECT_EQ(CeilToPowerOfTwo(1 << 30), 1 << 30);
    // The next power would be 2^31, which a signed 32-bit result cannot hold.
    EXPECT_THROW(CeilToPowerOfTwo((1 << 30) + 1), OverflowException);
    EXPECT_THROW(CeilToPowerOfTwo(-1), ArgumentOutOfRangeException);
}

} // namespace
} // namespace Vantor
