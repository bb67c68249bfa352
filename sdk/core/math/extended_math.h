// The arithmetic behind the fixed-point functions: 128-bit integers with 88 fraction bits. That is so much more than
// an `F64` keeps that a result rounds to the nearest value, and an exact power such as 1.5 squared comes out exact.
#pragma once

#include <cstdint>

namespace Vantor::ExtendedMath {

using Real = __int128_t;

constexpr Real FromHalves(uint64_t high, uint64_t low) {
    return Real{high} << 64 | low;
}

inline constexpr int FractionBits = 88;
inline constexpr Real One = Real{1} << FractionBits;
inline constexpr Real Ln2 = FromHalves(0xB17217, 0xF7D1CF79ABC9E3B4);
inline constexpr Real Pi = FromHalves(0x3243F6A, 0x8885A308D313198A);
/// Where results saturate: beyond the range of an `F64`, and well within that of a `Real`.
inline constexpr Real Huge = One << 36;

/// Truncates toward zero. The product must fit.
Real Multiply(Real a, Real b);
/// Truncates toward zero and saturates, also for a divisor of zero.
Real Divide(Real a, Real b);

// Each of these sums a series until its terms are no larger than `tolerance`.
Real Exp(Real x, Real tolerance);
/// For a positive x.
Real Log(Real x, Real tolerance);
Real Sin(Real x, Real tolerance);
Real Cos(Real x, Real tolerance);
/// For a point other than the origin.
Real Atan2(Real y, Real x, Real tolerance);

} // namespace Vantor::ExtendedMath
