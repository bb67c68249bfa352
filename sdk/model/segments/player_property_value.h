// The kinds of fact that a condition can test about a player, and how their values compare.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

#include "sdk/core/enum.h"
#include "sdk/core/math/fixed_point.h"
#include "sdk/core/references/string_id.h"
#include "sdk/core/time/vant_time.h"

namespace Vantor {

/// The last two are kinds of the game's own, which serve only as the arguments of custom properties.
VANT_ENUM(PlayerPropertyKind,
    Integer = 0,
    FixedPoint = 1,
    Moment = 2,
    Duration = 3,
    Boolean = 4,
    String = 5,
    HotspotIdEnum = 6,
    SurveyString = 7);

/// One alternative for each of the SDK's kinds, after the empty one for whatever cannot be compared.
using PlayerPropertyValue =
    std::variant<std::monostate, int64_t, F64, VantTime, VantDuration, bool, Nullable<std::string>>;

namespace PlayerPropertyKindUtil {

template <class T>
concept IntegerType = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, uint64_t>;
template <class T>
concept StringIdType = std::derived_from<T, StringId<T>>;
template <class T>
concept TextType = std::convertible_to<T, Nullable<std::string>> || StringIdType<T>;

template <class T>
consteval PlayerPropertyKind GetPropertyKindForType() {
    if constexpr (IntegerType<T>) {
        return PlayerPropertyKind::Integer;
    } else if constexpr (std::same_as<T, F32> || std::same_as<T, F64>) {
        return PlayerPropertyKind::FixedPoint;
    } else if constexpr (std::same_as<T, VantTime>) {
        return PlayerPropertyKind::Moment;
    } else if constexpr (std::same_as<T, VantDuration>) {
        return PlayerPropertyKind::Duration;
    } else if constexpr (std::same_as<T, bool>) {
        return PlayerPropertyKind::Boolean;
    } else {
        static_assert(TextType<T>, "The type is unsupported in PlayerPropertyRequirement");
        return PlayerPropertyKind::String;
    }
}

/// Widens a value to the one type in which its kind is compared.
template <class T>
PlayerPropertyValue ToPropertyValue(const T& value) {
    if constexpr (IntegerType<T>) {
        return int64_t{value};
    } else if constexpr (std::same_as<T, F32>) {
        return F64::FromF32(value);
    } else if constexpr (StringIdType<T>) {
        return value ? Nullable<std::string>(value.Value()) : nullptr;
    } else if constexpr (std::convertible_to<T, PlayerPropertyValue>) {
        return value;
    } else {
        return {};
    }
}

bool IsComparablePropertyKind(PlayerPropertyKind kind);

// A value that is not of the kind is an `ArgumentException`.
/// For the comparable kinds: negative, zero or positive.
int Compare(PlayerPropertyKind kind, const PlayerPropertyValue& a, const PlayerPropertyValue& b);
/// For `String` and `Boolean`.
bool AreEqual(PlayerPropertyKind kind, const PlayerPropertyValue& a, const PlayerPropertyValue& b);

} // namespace PlayerPropertyKindUtil
} // namespace Vantor
