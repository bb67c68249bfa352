// What a requirement holds a player property against: a bound, a value to equal, or a custom property's argument.
#pragma once

#include <string>
#include <string_view>

#include "sdk/core/text/format.h"
#include "sdk/model/segments/player_property_value.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

class PlayerPropertyConstant {
public:
    virtual ~PlayerPropertyConstant() = default;

    virtual PlayerPropertyValue ConstantValue() const = 0;
    virtual std::string ToString() const = 0;

    /// For the SDK's kinds. A game's own kind is parsed by its `PlayerPropertyType`.
    static Shared<const PlayerPropertyConstant> Parse(PlayerPropertyKind kind, std::string_view text);

    static int64_t ParseLong(std::string_view text);
    /// A date, optionally with a time of day, in UTC.
    static VantTime ParseVantTime(std::string_view text);
};
VANT_DECLARE(PlayerPropertyConstant);

/// A concrete constant's table is `Base(PlayerPropertyConstant), TypeCode(n), Member(1, Value, Named("_value"))`.
template <class T>
struct TypedConstant : PlayerPropertyConstant {
    T Value{};

    TypedConstant() = default;
    explicit TypedConstant(T value) : Value(std::move(value)) {}

    PlayerPropertyValue ConstantValue() const final { return PlayerPropertyKindUtil::ToPropertyValue(Value); }
    std::string ToString() const final { return Format("{0}", Value); }
};

struct LongConstant final : TypedConstant<int64_t> {
    using TypedConstant::TypedConstant;
};
VANT_DECLARE(LongConstant);

struct F64Constant final : TypedConstant<F64> {
    using TypedConstant::TypedConstant;
};
VANT_DECLARE(F64Constant);

struct VantTimeConstant final : TypedConstant<VantTime> {
    using TypedConstant::TypedConstant;
};
VANT_DECLARE(VantTimeConstant);

struct VantDurationConstant final : TypedConstant<VantDuration> {
    using TypedConstant::TypedConstant;
};
VANT_DECLARE(VantDurationConstant);

struct BoolConstant final : TypedConstant<bool> {
    using TypedConstant::TypedConstant;
};
VANT_DECLARE(BoolConstant);

struct StringConstant final : TypedConstant<Nullable<std::string>> {
    using TypedConstant::TypedConstant;
};
VANT_DECLARE(StringConstant);

} // namespace Vantor
