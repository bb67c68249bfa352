// Integer operations that the language leaves undefined at the edges, or does not have.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace Vantor {

[[noreturn]] void ThrowDivideByZero();

/// Truncating division for a divisor that comes from data: zero throws, and the one overflowing quotient wraps.
template <std::signed_integral T>
constexpr T Divide(T dividend, std::type_identity_t<T> divisor) {
    if (divisor == 0) ThrowDivideByZero();
    return divisor == -1 ? -dividend : dividend / divisor;
}

template <std::signed_integral T>
constexpr T Remainder(T dividend, std::type_identity_t<T> divisor) {
    if (divisor == 0) ThrowDivideByZero();
    return divisor == -1 ? 0 : dividend % divisor;
}

/// Division by a positive number that rounds toward negative infinity.
constexpr int64_t FloorDivide(int64_t dividend, int64_t divisor) {
    return dividend / divisor - (dividend % divisor < 0 ? 1 : 0);
}

/// Truncates toward zero. A value that does not fit, or is no number, gives the smallest integer.
template <std::signed_integral T>
constexpr T TruncateToInteger(double value) {
    constexpr auto Smallest = static_cast<T>(T{1} << (8 * sizeof(T) - 1));
    return value >= static_cast<double>(Smallest) && value < -static_cast<double>(Smallest) ? static_cast<T>(value)
                                                                                            : Smallest;
}

/// -1, 0 or 1, for callers that want an order as a number.
template <class T>
constexpr int32_t Compare(const T& a, const T& b) {
    if (a < b) return -1;
    return b < a ? 1 : 0;
}

/// Unlike std::clamp this is defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(const T& value, const std::type_identity_t<T>& low, const std::type_identity_t<T>& high) {
    if (value <= low) return low;
    return value >= high ? high : value;
}

/// Wraps on overflow; 1 for an exponent below 1.
constexpr int32_t IntPow(int32_t base, int32_t exponent) {
    int32_t power = 1;
    for (; exponent > 0; exponent >>= 1, base *= base) {
        if (exponent & 1) power *= base;
    }
    return power;
}

constexpr bool IsPowerOfTwo(int32_t value) {
    return value >= 1 && (value & (value - 1)) == 0;
}

/// Zero stays zero. Throws for a negative value and when the power does not fit.
int32_t CeilToPowerOfTwo(int32_t value);

} // namespace Vantor
