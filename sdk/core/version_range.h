// An inclusive range of logic versions, such as those that a client can run or a server accepts.
#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/hashing/hash_code.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

struct VantVersionRange {
    int32_t MinVersion = 0;
    int32_t MaxVersion = 0;

    constexpr VantVersionRange() = default;
    constexpr VantVersionRange(int32_t minVersion, int32_t maxVersion)
        : MinVersion(minVersion), MaxVersion(maxVersion) {}

    constexpr int32_t GetHashCode() const { return CombineHashCode(MinVersion, MaxVersion); }
    std::string ToString() const;
    friend constexpr bool operator==(VantVersionRange, VantVersionRange) = default;
};
VANT_DECLARE(VantVersionRange);

} // namespace Vantor
