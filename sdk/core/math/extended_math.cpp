#include "sdk/core/math/extended_math.h"

namespace Vantor::ExtendedMath {
namespace {

Real Abs(Real x) {
    return x < 0 ? -x : x;
}

Real WithSignOfProduct(Real magnitude, Real a, Real b) {
    return (a < 0) != (b < 0) ? -magnitude : magnitude;
}

/// z + z·r/3 + z·r²/5 + …: the inverse hyperbolic tangent of z when r is z², its arc tangent when r is -z².
Real OddPowerSeries(Real z, Real ratio, Real tolerance) {
    Real sum = z;
    Real power = z;
    for (int n = 3; Abs(power) > tolerance; n += 2) {
        power = Multiply(power, ratio);
        sum += power / n;
    }
    return sum;
}

/// For x in [0, 1].
Real Atan(Real x, Real tolerance) {
    // The series crawls near 1, so the upper half is measured from an eighth of a turn instead.
    const bool isUpperHalf = x > One / 2;
    const Real z = isUpperHalf ? Divide(x - One, x + One) : x;
    return (isUpperHalf ? Pi / 4 : 0) + OddPowerSeries(z, -Multiply(z, z), tolerance);
}

} // namespace

Real Multiply(Real a, Real b) {
    constexpr int HalfBits = 64;
    constexpr int LowShift = FractionBits - HalfBits;
    const __uint128_t aHigh = Abs(a) >> HalfBits;
    const __uint128_t bHigh = Abs(b) >> HalfBits;
    const __uint128_t aLow = static_cast<uint64_t>(Abs(a));
    const __uint128_t bLow = static_cast<uint64_t>(Abs(b));

    const __uint128_t middle = aHigh * bLow + aLow * bHigh + ((aLow * bLow) >> HalfBits);
    const __uint128_t product = ((aHigh * bHigh) << (HalfBits - LowShift)) + (middle >> LowShift);
    return WithSignOfProduct(static_cast<Real>(product), a, b);
}

Real Divide(Real a, Real b) {
    const Real divisor = Abs(b);
    if (divisor == 0 || Abs(a) / divisor >= Huge / One) return WithSignOfProduct(Huge, a, b);

    Real quotient = Abs(a) / divisor;
    Real remainder = Abs(a) % divisor;
    for (int bit = 0; bit < FractionBits; ++bit) {
        quotient <<= 1;
        remainder <<= 1;
        if (remainder >= divisor) {
            remainder -= divisor;
            ++quotient;
        }
    }
    return WithSignOfProduct(quotient, a, b);
}

Real Exp(Real x, Real tolerance) {
    constexpr Real LargestExponent = 24 * One;
    if (x > LargestExponent) return Huge;
    if (x < -LargestExponent) return 0;

    const auto doublings = static_cast<int>(x / Ln2);
    const Real rest = x % Ln2;
    Real sum = One;
    Real term = One;
    for (int n = 1; Abs(term) > tolerance; ++n) {
        term = Multiply(term, rest) / n;
        sum += term;
    }
    return doublings >= 0 ? sum << doublings : sum >> -doublings;
}

Real Log(Real x, Real tolerance) {
    int doublings = 0;
    for (; x > One + One / 2; x >>= 1) ++doublings;
    for (; x < One - One / 4; x <<= 1) --doublings;

    const Real z = Divide(x - One, x + One);
    return doublings * Ln2 + 2 * OddPowerSeries(z, Multiply(z, z), tolerance);
}

Real Sin(Real x, Real tolerance) {
    const Real angle = x % Pi;
    const Real square = Multiply(angle, angle);
    Real sum = angle;
    Real term = angle;
    for (int n = 2; Abs(term) > tolerance; n += 2) {
        term = -Multiply(term, square) / (Real{n} * (n + 1));
        sum += term;
    }
    return (x / Pi) % 2 == 0 ? sum : -sum;
}

Real Cos(Real x, Real tolerance) {
    return Sin(x + Pi / 2, tolerance);
}

Real Atan2(Real y, Real x, Real tolerance) {
    const Real run = Abs(x);
    const Real rise = Abs(y);
    const Real acute = rise <= run ? Atan(Divide(rise, run), tolerance) : Pi / 2 - Atan(Divide(run, rise), tolerance);
    const Real angle = x < 0 ? Pi - acute : acute;
    return y < 0 ? -angle : angle;
}

} // namespace Vantor::ExtendedMath
