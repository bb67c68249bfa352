/*
 * Throws for the division helpers' zero divisors and rounds integers up to a power of two.
 */
#include "sdk/core/math/integers.h"

#include <bit>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Vantor {

void ThrowDivideByZero() {
    throw DivideByZeroException("Division by zero");
}

int32_t CeilToPowerOfTwo(int32_t value) {
    constexpr int32_t LargestPower = 1 << 30;
    if (value < 0) throw ArgumentOutOfRangeException(Format("{0} is negative", value), "value");
    if (value > LargestPower) throw OverflowException(Format("The power of two above {0} exceeds 32 bits", value));
    // std::bit_ceil would turn 0 into 1, so zero is tested apart; 5 gives 8, and 8 stays 8.
    return value == 0 ? 0 : static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(value)));
}

} // namespace Vantor
