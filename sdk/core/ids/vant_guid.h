// A unique id that orders by creation time: a 60-bit time stamp, 4 reserved zero bits and 64 random bits.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "sdk/core/math/uint128.h"

namespace Vantor {

class DateTime;
struct VantTime;

struct VantGuid {
    UInt128 Value;

    static const VantGuid None;

    constexpr VantGuid() = default;
    /// Throws `ArgumentException` unless the reserved bits are zero.
    explicit VantGuid(UInt128 value);

    static VantGuid New();
    // These throw `ArgumentException` for a time outside `MinDateTime` to `MaxDateTime`.
    static VantGuid NewWithTime(DateTime timestamp);
    static VantGuid FromTimeAndValue(DateTime timestamp, uint64_t low);
    static VantGuid FromTimeAndValue(VantTime timestamp, uint64_t low);

    static DateTime MinDateTime();
    static DateTime MaxDateTime();

    constexpr bool IsValid() const { return Value != UInt128::Zero; }
    DateTime GetDateTime() const;

    /// Groups of 15, 1 and 16 lower-case hexadecimal digits, joined by "-".
    std::string ToString() const;
    static VantGuid Parse(std::string_view text);

    constexpr int32_t GetHashCode() const { return Value.GetHashCode(); }
    friend constexpr auto operator<=>(VantGuid, VantGuid) = default;
};

inline constexpr VantGuid VantGuid::None{};

} // namespace Vantor

template <>
struct std::hash<Vantor::VantGuid> : Vantor::HashByCode {};
