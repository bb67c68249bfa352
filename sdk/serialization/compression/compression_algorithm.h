// Names how a payload is compressed, and which algorithms a peer can undo.
#pragma once

#include <cstdint>

#include "sdk/serialization/declare.h"

namespace Vantor {

VANT_ENUM_OF(CompressionAlgorithm, int32_t, "Vantor.Core", None = 0, Deflate = 1);

class CompressionAlgorithmSet {
public:
    /// `None` is no algorithm: both operations refuse it.
    void Add(CompressionAlgorithm algorithm) { _flags |= BitOf(algorithm); }
    bool Contains(CompressionAlgorithm algorithm) const { return (_flags & BitOf(algorithm)) != 0; }

    bool operator==(const CompressionAlgorithmSet&) const = default;

private:
    VANT_DECLARE_FRIEND(CompressionAlgorithmSet);

    static uint32_t BitOf(CompressionAlgorithm algorithm);

    uint32_t _flags = 0;
};

} // namespace Vantor
