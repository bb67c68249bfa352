// The name of a piece of content, such as a config archive: the first 16 bytes of its SHA-1 digest.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "sdk/core/math/uint128.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

struct ContentHash {
    UInt128 Value;

    static const ContentHash None;

    static ContentHash ComputeFromBytes(std::span<const uint8_t> bytes);

    constexpr bool IsValid() const { return Value != UInt128::Zero; }

    /// Two groups of 16 upper-case hexadecimal digits, joined by "-".
    std::string ToString() const;
    static ContentHash ParseString(std::string_view text);

    constexpr int32_t GetHashCode() const { return Value.GetHashCode(); }
    friend constexpr auto operator<=>(ContentHash, ContentHash) = default;
};
VANT_DECLARE(ContentHash);

inline constexpr ContentHash ContentHash::None{};

} // namespace Vantor

template <>
struct std::hash<Vantor::ContentHash> : Vantor::HashByCode {};
