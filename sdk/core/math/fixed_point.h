// Fixed-point numbers, `F32` (s15.16) and `F64` (s31.32). Every fraction that affects game state is one of these, so
// that client and server compute the same bits. Overflow wraps, `*` rounds down and `/` rounds toward zero.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "sdk/core/hashing/hash_code.h"
#include "sdk/core/math/fixed_point_fwd.h"
#include "sdk/core/math/integers.h"

namespace Vantor {

/// How far the series behind a function is followed. `Standard` gives the nearest representable value.
enum class Precision : uint8_t { Standard, Fast, Fastest };

/// Told the function's name and the argument when that lies outside the function's domain. The function then gives 0.
using InvalidFixedPointArgumentHandler = void (*)(std::string_view function, double argument);
void SetInvalidFixedPointArgumentHandler(InvalidFixedPointArgumentHandler handler);

/// Whole operands are exactly `int32_t`, so that a real or a 64-bit number is never narrowed unnoticed.
template <class T>
concept WholeOperand = std::same_as<T, int32_t>;

// The value is Raw divided by 2 to the power FractionBits. Half of the bits hold the fraction, so
// an F32 of 1.5 has Raw 0x18000. Sums and comparisons work on Raw directly, because both sides
// share one scale.
template <class RawInteger>
struct FixedPoint {
    static constexpr int FractionBits = 4 * sizeof(RawInteger);
    static constexpr RawInteger RawOne = RawInteger{1} << FractionBits;
    static constexpr RawInteger FractionMask = RawOne - 1;

    RawInteger Raw = 0;

    // Only declared here, because the type is incomplete inside its own body; the constexpr
    // definitions follow the class.
    static const FixedPoint Zero, One, Neg1, Half, Two, Pi, Pi2, PiHalf, E, MinValue, MaxValue;

    static constexpr FixedPoint FromRaw(RawInteger raw) {
        FixedPoint value;
        value.Raw = raw;
        return value;
    }
    // An F32 keeps only the low 16 bits of the integer, so the value must lie in -32768 to 32767;
    // 40000 becomes -25536.
    static constexpr FixedPoint FromInt(int32_t value) { return FromRaw(RawInteger{value} << FractionBits); }
    /// Truncates toward zero; what does not fit gives `MinValue`.
    static constexpr FixedPoint FromDouble(double value) {
        return FromRaw(TruncateToInteger<RawInteger>(value * RawOne));
    }
    static constexpr FixedPoint FromFloat(float value) { return FromDouble(value); }
    static constexpr FixedPoint FromF32(F32 value);
    /// For an `F32`, the fraction is floored and the integer part wraps.
    static constexpr FixedPoint FromF64(F64 value);

    // Shifting in 64 bits before the division keeps the fraction: for an F32, 1 over 3 is 65536 /
    // 3, Raw 21845. A zero b throws through Divide, unlike the division of two fixed-point
    // numbers.
    static constexpr FixedPoint Ratio(int32_t a, int32_t b) { return Wrap(Divide(int64_t{a} << FractionBits, b)); }
    static constexpr FixedPoint Ratio10(int32_t a) { return Ratio(a, 10); }
    static constexpr FixedPoint Ratio100(int32_t a) { return Ratio(a, 100); }
    static constexpr FixedPoint Ratio1000(int32_t a) { return Ratio(a, 1000); }

    /// Decimal text with "." or "," before the fraction.
    static FixedPoint Parse(std::string_view text);
    /// The shortest form for an `F32` ("1234.5"); six decimals and grouped thousands for an `F64` ("1,234.500000").
    std::string ToString() const;

    constexpr float Float() const { return static_cast<float>(Raw) / static_cast<float>(RawOne); }
    constexpr double Double() const { return static_cast<double>(Raw) / RawOne; }
    // Mixes the integer part into the fraction bits. Without it the whole F64 numbers would all
    // hash to 0, since their low 32 bits are 0.
    constexpr int32_t GetHashCode() const { return static_cast<int32_t>(Raw ^ (Raw >> FractionBits)); }

    static constexpr int32_t FloorToInt(FixedPoint x) { return static_cast<int32_t>(x.Raw >> FractionBits); }
    static constexpr int32_t CeilToInt(FixedPoint x) { return FloorToInt(Ceil(x)); }
    static constexpr int32_t RoundToInt(FixedPoint x) { return FloorToInt(Round(x)); }

    // Clearing the fraction bits of a two's complement number moves it toward negative infinity:
    // -2.5 gives -3.
    static constexpr FixedPoint Floor(FixedPoint x) { return FromRaw(x.Raw & ~FractionMask); }
    // Adding just less than one carries any fraction into the next whole number and leaves whole
    // numbers alone. Above the largest whole number the sum wraps: an F32 of 32767.5 gives -32768.
    static constexpr FixedPoint Ceil(FixedPoint x) { return Floor(FromRaw(x.Raw + FractionMask)); }
    /// Halves round up: -2.5 gives -2.
    static constexpr FixedPoint Round(FixedPoint x) { return Floor(FromRaw(x.Raw + RawOne / 2)); }
    // The distance above Floor, so never negative: -2.25 gives 0.75.
    static constexpr FixedPoint Fract(FixedPoint x) { return FromRaw(x.Raw & FractionMask); }
    // Rounds down, while division by 2 rounds toward zero: Raw -1 stays -1 here and would become 0
    // there.
    static constexpr FixedPoint Div2(FixedPoint x) { return FromRaw(x.Raw >> 1); }
    static constexpr FixedPoint Abs(FixedPoint x) { return x.Raw < 0 ? -x : x; }
    static constexpr FixedPoint Nabs(FixedPoint x) { return -Abs(x); }
    static constexpr int32_t Sign(FixedPoint x) { return Compare(x.Raw, RawInteger{0}); }
    static constexpr FixedPoint Min(FixedPoint a, FixedPoint b) { return a < b ? a : b; }
    static constexpr FixedPoint Max(FixedPoint a, FixedPoint b) { return a > b ? a : b; }
    /// The upper bound is tested first.
    static constexpr FixedPoint Clamp(FixedPoint x, FixedPoint low, FixedPoint high) {
        // Crossed bounds make the result depend on x: with low 3 and high 1, x = 2 gives 1 but x =
        // 0 gives 3. The Clamp in integers.h gives 3 for both.
        return x > high ? high : Max(x, low);
    }
    static constexpr FixedPoint Clamp01(FixedPoint x) { return Clamp(x, FromInt(0), FromInt(1)); }
    // t is not limited to 0..1. Each product rounds down on its own, so the result can lie below
    // both ends: a = b = FromRaw(1) with t = 0.5 gives 0.
    static constexpr FixedPoint Lerp(FixedPoint a, FixedPoint b, FixedPoint t) { return a * (1 - t) + b * t; }
    static constexpr FixedPoint RadToDeg(FixedPoint x) { return x * ByWidth(0x394BBF, 0x394BB834BE); }
    // The F32 factor has only eleven significant bits, so the result is coarse: 180 degrees give
    // Raw 205740, while Pi is 205887.
    static constexpr FixedPoint DegToRad(FixedPoint x) { return x * ByWidth(0x477, 0x477D1A8); }

    // A result too large to represent saturates. Saved players and prices hold results of Rcp, Log and Pow: their
    // bits must never change.
    static FixedPoint Rcp(FixedPoint x);
    static FixedPoint Div(FixedPoint a, FixedPoint b);
    static FixedPoint SqrtPrecise(FixedPoint x) { return Sqrt(x); }
    static FixedPoint Sqrt(FixedPoint x, Precision precision = Precision::Standard);
    static FixedPoint RSqrt(FixedPoint x, Precision precision = Precision::Standard);
    static FixedPoint Exp(FixedPoint x, Precision precision = Precision::Standard);
    static FixedPoint Exp2(FixedPoint x, Precision precision = Precision::Standard);
    static FixedPoint Log(FixedPoint x, Precision precision = Precision::Standard);
    static FixedPoint Log2(FixedPoint x, Precision precision = Precision::Standard);
    static FixedPoint Pow(FixedPoint x, FixedPoint exponent, Precision precision = Precision::Standard);
    static FixedPoint Sin(FixedPoint x, Precision precision = Precision::Standard);
    static FixedPoint Cos(FixedPoint x, Precision precision = Precision::Standard);
    static FixedPoint Tan(FixedPoint x, Precision precision = Precision::Standard);
    static FixedPoint Asin(FixedPoint x, Precision precision = Precision::Standard);
    static FixedPoint Acos(FixedPoint x, Precision precision = Precision::Standard);
    static FixedPoint Atan(FixedPoint x, Precision precision = Precision::Standard);
    static FixedPoint Atan2(FixedPoint y, FixedPoint x, Precision precision = Precision::Standard);

    friend constexpr bool operator==(FixedPoint, FixedPoint) = default;
    friend constexpr auto operator<=>(FixedPoint, FixedPoint) = default;
    friend constexpr FixedPoint operator-(FixedPoint x) { return FromRaw(-x.Raw); }
    friend constexpr FixedPoint operator+(FixedPoint a, FixedPoint b) { return FromRaw(a.Raw + b.Raw); }
    friend constexpr FixedPoint operator-(FixedPoint a, FixedPoint b) { return FromRaw(a.Raw - b.Raw); }
    friend constexpr FixedPoint operator*(FixedPoint a, FixedPoint b) {
        // The wide product carries twice the fraction bits. The shift drops the extra half and
        // rounds down, so FromRaw(-1) * Half is FromRaw(-1), not 0. In the narrow type the product
        // could overflow before the shift.
        return Wrap((Wide{a.Raw} * b.Raw) >> FractionBits);
    }
    /// Dividing an `F32` by zero gives 0. An `F64` quotient that does not fit gives `MaxValue`, whatever the signs.
    friend constexpr FixedPoint operator/(FixedPoint a, FixedPoint b) {
        if constexpr (IsNarrow) {
            // An F32 divisor of MinValue is treated like zero, so MinValue / MinValue is 0 and not
            // 1.
            if (b.Raw == 0 || b.Raw == Limits::min()) return {};
        } else {
            // For a zero divisor this holds whatever a is, even for 0 / 0, so the division below
            // never divides by zero.
            if ((Magnitude(a) >> FractionBits) >= Magnitude(b)) return FromRaw(Limits::max());
        }
        // Shifting the dividend first keeps the fraction of the quotient. An F32 quotient beyond
        // the range wraps: One / FromRaw(1) is Raw 2^32, whose low 32 bits are 0.
        return Wrap((Wide{a.Raw} << FractionBits) / b.Raw);
    }
    friend constexpr FixedPoint operator%(FixedPoint a, FixedPoint b) {
        // Both operands share a scale, so the remainder of the raw values is exact and takes the
        // sign of a: -5.5 % 2 is -1.5. Zero is tested first because Remainder throws for it.
        return FromRaw(b.Raw == 0 ? 0 : Remainder(a.Raw, b.Raw));
    }

    // The whole operand wraps as in FromInt, so for an F32 it must fit 16 bits: One == 65537 is
    // true.
    friend constexpr bool operator==(FixedPoint a, WholeOperand auto b) { return a.Raw == FromInt(b).Raw; }
    friend constexpr auto operator<=>(FixedPoint a, WholeOperand auto b) { return a.Raw <=> FromInt(b).Raw; }
    friend constexpr FixedPoint operator+(FixedPoint a, WholeOperand auto b) { return a + FromInt(b); }
    friend constexpr FixedPoint operator+(WholeOperand auto a, FixedPoint b) { return FromInt(a) + b; }
    friend constexpr FixedPoint operator-(FixedPoint a, WholeOperand auto b) { return a - FromInt(b); }
    friend constexpr FixedPoint operator-(WholeOperand auto a, FixedPoint b) { return FromInt(a) - b; }
    // No shift is needed, so nothing is rounded, and a large factor works for an F32: Half * 40000
    // gives 20000, whereas FromInt(40000) would already have wrapped.
    friend constexpr FixedPoint operator*(FixedPoint a, WholeOperand auto b) { return FromRaw(a.Raw * b); }
    friend constexpr FixedPoint operator*(WholeOperand auto a, FixedPoint b) { return b * a; }
    // Throws for a zero b, unlike division by a fixed-point zero. Dividing Raw directly also lets
    // b exceed the range of an F32.
    friend constexpr FixedPoint operator/(FixedPoint a, WholeOperand auto b) { return FromRaw(Divide(a.Raw, b)); }
    friend constexpr FixedPoint operator/(WholeOperand auto a, FixedPoint b) { return FromInt(a) / b; }
    friend constexpr FixedPoint operator%(FixedPoint a, WholeOperand auto b) { return a % FromInt(b); }
    friend constexpr FixedPoint operator%(WholeOperand auto a, FixedPoint b) { return FromInt(a) % b; }

    // The compound operators go through the binary ones, so the type of the operand picks the
    // rule: x /= 0 throws, x /= Zero does not.
    constexpr FixedPoint& operator+=(auto other) { return *this = *this + other; }
    constexpr FixedPoint& operator-=(auto other) { return *this = *this - other; }
    constexpr FixedPoint& operator*=(auto other) { return *this = *this * other; }
    constexpr FixedPoint& operator/=(auto other) { return *this = *this / other; }
    constexpr FixedPoint& operator%=(auto other) { return *this = *this % other; }
    constexpr FixedPoint& operator++() { return *this += 1; }
    constexpr FixedPoint& operator--() { return *this -= 1; }

private:
    using Limits = std::numeric_limits<RawInteger>;
    static constexpr bool IsNarrow = sizeof(RawInteger) == sizeof(int32_t);
    using Wide = std::conditional_t<IsNarrow, int64_t, __int128_t>;

    static constexpr FixedPoint Wrap(Wide raw) { return FromRaw(static_cast<RawInteger>(raw)); }
    // Widened before the negation, because the magnitude of MinValue does not fit RawInteger.
    static constexpr Wide Magnitude(FixedPoint x) { return x.Raw < 0 ? -Wide{x.Raw} : Wide{x.Raw}; }
    static constexpr FixedPoint ByWidth(int32_t rawF32, int64_t rawF64) { return Wrap(IsNarrow ? rawF32 : rawF64); }
};

// clang-format off
template <class R> constexpr FixedPoint<R> FixedPoint<R>::Zero = FromInt(0);
template <class R> constexpr FixedPoint<R> FixedPoint<R>::One = FromInt(1);
template <class R> constexpr FixedPoint<R> FixedPoint<R>::Neg1 = FromInt(-1);
template <class R> constexpr FixedPoint<R> FixedPoint<R>::Half = Ratio(1, 2);
template <class R> constexpr FixedPoint<R> FixedPoint<R>::Two = FromInt(2);
template <class R> constexpr FixedPoint<R> FixedPoint<R>::Pi = ByWidth(0x3243F, 0x3243F6A89);
template <class R> constexpr FixedPoint<R> FixedPoint<R>::Pi2 = ByWidth(0x6487E, 0x6487ED511);
// Each multiple of pi has its own rounded constant: in both widths PiHalf * 2 is one raw step
// below Pi.
template <class R> constexpr FixedPoint<R> FixedPoint<R>::PiHalf = ByWidth(0x1921F, 0x1921FB544);
template <class R> constexpr FixedPoint<R> FixedPoint<R>::E = ByWidth(0x2B7E1, 0x2B7E15163);
template <class R> constexpr FixedPoint<R> FixedPoint<R>::MinValue = FromRaw(Limits::min());
template <class R> constexpr FixedPoint<R> FixedPoint<R>::MaxValue = FromRaw(Limits::max());
// clang-format on

template <class R>
constexpr FixedPoint<R> FixedPoint<R>::FromF32(F32 value) {
    return FromRaw(R{value.Raw} << (FractionBits - F32::FractionBits));
}

template <class R>
constexpr FixedPoint<R> FixedPoint<R>::FromF64(F64 value) {
    // From F64 to F32 the shift drops the 16 lowest fraction bits and Wrap the 16 highest integer
    // bits: 40000.5 becomes -25535.5.
    return Wrap(value.Raw >> (F64::FractionBits - FractionBits));
}

} // namespace Vantor

template <class R>
struct std::hash<Vantor::FixedPoint<R>> : Vantor::HashByCode {};
