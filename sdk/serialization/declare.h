// What a header needs in order to say that a type has a member table. The table itself stands in a source file, written
// with table.h. docs/serialization.md shows every kind of declaration.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "sdk/core/enum.h"
#include "sdk/core/math/fixed_point_fwd.h"
#include "sdk/core/nullable.h"
#include "sdk/core/pointers.h"
#include "sdk/core/type_tag.h"

/// Follows the type, in its namespace.
#define VANT_DECLARE(Type) [[maybe_unused]] const ::Vantor::TypeInfo& VantDescribeType(::Vantor::TypeTag<Type>)

/// Stands inside a class whose table names private members, in place of `VANT_DECLARE`.
#define VANT_DECLARE_FRIEND(Type) friend const ::Vantor::TypeInfo& VantDescribeType(::Vantor::TypeTag<Type>)

namespace Vantor {

class IGameConfigDataResolver;
class TypeList;
struct EntityKind;
struct TypeInfo;
struct UInt128;
struct VantGuid;
struct VantMemberDeserializationFailureParams;

/// What a post-read hook may ask to be given.
struct VantOnDeserializedParams {
    const IGameConfigDataResolver* Resolver = nullptr;
    Nullable<int32_t> LogicVersion;
};

VANT_DECLARE(bool);
VANT_DECLARE(int8_t);
VANT_DECLARE(uint8_t);
VANT_DECLARE(int16_t);
VANT_DECLARE(uint16_t);
VANT_DECLARE(char16_t);
VANT_DECLARE(int32_t);
VANT_DECLARE(uint32_t);
VANT_DECLARE(int64_t);
VANT_DECLARE(uint64_t);
VANT_DECLARE(UInt128);
VANT_DECLARE(F32);
VANT_DECLARE(F32Vec2);
VANT_DECLARE(F32Vec3);
VANT_DECLARE(F64);
VANT_DECLARE(F64Vec2);
VANT_DECLARE(F64Vec3);
VANT_DECLARE(float);
VANT_DECLARE(double);
VANT_DECLARE(std::string);
VANT_DECLARE(std::vector<uint8_t>);
VANT_DECLARE(VantGuid);
VANT_DECLARE(EntityKind);

template <class T>
concept Described = requires { VantDescribeType(TypeTag<std::remove_cv_t<T>>()); };

/// The type's one description; its address identifies the type. Enumerations, containers, pointers and references are
/// described by describe.h.
template <class T>
const TypeInfo& TypeOf() {
    return VantDescribeType(TypeTag<std::remove_cv_t<T>>());
}

} // namespace Vantor
