// The unsigned 128-bit integer beneath GUIDs and content hashes.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/core/hashing/hash_code.h"
#include "sdk/core/text/format.h"

namespace Vantor {

// High must stay declared before Low: the defaulted <=> compares in that order, which makes it
// numeric. {1, 0} is 2^64 and ranks above {0, 5}.
struct UInt128 {
    uint64_t High = 0;
    uint64_t Low = 0;

    static const UInt128 Zero, One;

    constexpr UInt128() = default;
    constexpr UInt128(uint64_t high, uint64_t low) : High(high), Low(low) {}
    static constexpr UInt128 FromUInt(uint32_t value) { return {0, value}; }

    // High is folded first and mixed into Low, so that both halves enter the hash code.
    constexpr int32_t GetHashCode() const { return FoldHashCode(Low ^ static_cast<uint64_t>(FoldHashCode(High))); }
    std::string ToString() const { return Format("0x{0:X16}{1:X16}", High, Low); }

    friend constexpr auto operator<=>(UInt128, UInt128) = default;
    friend constexpr UInt128 operator~(UInt128 a) { return {~a.High, ~a.Low}; }
    friend constexpr UInt128 operator&(UInt128 a, UInt128 b) { return {a.High & b.High, a.Low & b.Low}; }
    friend constexpr UInt128 operator|(UInt128 a, UInt128 b) { return {a.High | b.High, a.Low | b.Low}; }
    friend constexpr UInt128 operator^(UInt128 a, UInt128 b) { return {a.High ^ b.High, a.Low ^ b.Low}; }

    /// A count below 1 changes nothing, and one of 128 or more gives zero.
    friend constexpr UInt128 operator<<(UInt128 a, int32_t count) {
        // Also keeps 64 - count below from becoming 64, a shift that is undefined for a 64-bit
        // integer.
        if (count <= 0) return a;
        if (count < 64) return {a.High << count | a.Low >> (64 - count), a.Low << count};
        // From 64 on, Low is left empty and its bits move to High: One << 64 is {1, 0}.
        return {count < 128 ? a.Low << (count - 64) : 0, 0};
    }
    friend constexpr UInt128 operator>>(UInt128 a, int32_t count) {
        if (count <= 0) return a;
        // The low bits of High move into the top of Low: {1, 0} >> 4 is {0, 2^60}.
        if (count < 64) return {a.High >> count, a.Low >> count | a.High << (64 - count)};
        return {0, count < 128 ? a.High >> (count - 64) : 0};
    }
};

inline constexpr UInt128 UInt128::Zero{0, 0};
inline constexpr UInt128 UInt128::One{0, 1};

} // namespace Vantor

template <>
struct std::hash<Vantor::UInt128> : Vantor::HashByCode {};
