/*
 * Keeps a set of algorithms as bits of one 32-bit number, refusing None and whatever does not fit.
 */
#include "sdk/serialization/compression/compression_algorithm.h"

#include <limits>

#include "sdk/core/exceptions.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_STRUCT(CompressionAlgorithmSet, "Vantor.Core",
    Member(1, _flags));

uint32_t CompressionAlgorithmSet::BitOf(CompressionAlgorithm algorithm) {
    if (algorithm == CompressionAlgorithm::None) {
        throw ArgumentOutOfRangeException("None is not an algorithm", "algorithm");
    }
    // Deflate is 1 and takes bit 0; 32 takes the last bit and 33 is refused. Negative values wrap
    // to large ones and are refused too.
    const uint32_t bitNumber = static_cast<uint32_t>(algorithm) - 1;
    if (bitNumber >= std::numeric_limits<uint32_t>::digits) {
        throw ArgumentOutOfRangeException("The algorithm does not fit in a set.", "algorithm");
    }
    return 1U << bitNumber;
}

} // namespace Vantor
