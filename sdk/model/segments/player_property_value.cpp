/*
 * Compares property values once the caller has named their kind. The kind selects a C++ type, and
 * both values must hold exactly that alternative of the variant. Ordered kinds go through Compare,
 * Boolean and String through AreEqual, and either function throws for a kind that belongs to the
 * other.
 */
#include "sdk/model/segments/player_property_value.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/describe.h"

namespace Vantor::PlayerPropertyKindUtil {
namespace {

// Nothing is converted: an int64_t is refused where an F64 is wanted. The reference points into
// the argument and lives no longer than it.
template <class Target>
const Target& As(const PlayerPropertyValue& value) {
    if (const Target* held = std::get_if<Target>(&value)) return *held;

    const auto describe = []<class Held>(const Held& held) {
        constexpr std::string_view Message = "Cannot convert {0} (type {1}) to {2}";
        // The empty alternative has no value to print, so fixed words take its place.
        if constexpr (std::same_as<Held, std::monostate>) {
            return Format(Message, "the value", "unknown", TypeOf<Target>());
        } else {
            return Format(Message, held, TypeOf<Held>(), TypeOf<Target>());
        }
    };
    throw ArgumentException(std::visit(describe, value), "value");
}

// Needs only the less-than operator: 3 against 5 gives -1, 5 against 3 gives 1, and equal values
// give 0.
template <class T>
int CompareAs(const PlayerPropertyValue& a, const PlayerPropertyValue& b) {
    const T& left = As<T>(a);
    const T& right = As<T>(b);
    if (left < right) return -1;
    return right < left ? 1 : 0;
}

} // namespace

bool IsComparablePropertyKind(PlayerPropertyKind kind) {
    // Without this check, an undefined number below Integer would pass as comparable.
    if (!IsDefined(kind)) throw ArgumentException(Format("Unknown PlayerPropertyKind: {0}", kind), "kind");
    // Relies on the numbering of the enum, where the ordered kinds run from Integer to Duration. A
    // new ordered kind numbered after Duration would be taken for one without an order.
    return kind <= PlayerPropertyKind::Duration;
}

int Compare(PlayerPropertyKind kind, const PlayerPropertyValue& a, const PlayerPropertyValue& b) {
    switch (kind) {
        case PlayerPropertyKind::Integer: return CompareAs<int64_t>(a, b);
        case PlayerPropertyKind::FixedPoint: return CompareAs<F64>(a, b);
        case PlayerPropertyKind::Moment: return CompareAs<VantTime>(a, b);
        case PlayerPropertyKind::Duration: return CompareAs<VantDuration>(a, b);
        default: throw ArgumentException(Format("Unknown comparable PlayerPropertyKind: {0}", kind), "kind");
    }
}

bool AreEqual(PlayerPropertyKind kind, const PlayerPropertyValue& a, const PlayerPropertyValue& b) {
    switch (kind) {
        case PlayerPropertyKind::Boolean: return As<bool>(a) == As<bool>(b);
        case PlayerPropertyKind::String: return As<Nullable<std::string>>(a) == As<Nullable<std::string>>(b);
        default: throw ArgumentException(Format("Unknown non-comparable PlayerPropertyKind: {0}", kind), "kind");
    }
}

} // namespace Vantor::PlayerPropertyKindUtil
