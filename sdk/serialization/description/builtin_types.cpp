// The descriptions of the types that the wire format knows by itself.

#include "sdk/core/ids/entity_kind.h"
#include "sdk/core/ids/vant_guid.h"
#include "sdk/core/math/fixed_vectors.h"
#include "sdk/serialization/describe.h"

namespace Vantor {
namespace {

// Lets code that has only an untyped pointer and the TypeInfo read and write an entity kind as its
// number. BeginTable has no part in this; the macro below attaches the one shared instance as
// `Numbered`.
struct EntityKindAccess final : NumberedAccess {
    int32_t Get(const void* value) const override { return static_cast<const EntityKind*>(value)->Value(); }

    // Stores whatever FromValue returns for the number, so a caller never gets false from this
    // implementation.
    bool TrySet(void* value, int32_t number) const override {
        *static_cast<EntityKind*>(value) = EntityKind::FromValue(number);
        return true;
    }
};

// The instance has no state and static lifetime, so a TypeInfo can keep its address for as long as
// the program runs.
constexpr EntityKindAccess EntityKinds;
constexpr const char* MathNamespace = "Vantor.Core.Math";

} // namespace

// Each use defines one overload with its own slot, so the lambda fills the description on the
// first call and later calls return the same object. The lambda captures nothing, because
// TypeSlot::Fill is a plain function pointer. WireType has to be set here: for these kinds
// WireTypeOf has no case of its own and returns the stored value.
#define VANT_BUILTIN(Type, Kind, Wire, Name, Namespace)                         \
    const TypeInfo& VantDescribeType(TypeTag<Type>) {                           \
        static constinit TypeSlot slot;                                         \
        return slot.Get([](TypeInfo& type) {                                    \
            Detail::DescribeValue<Type>(type, TypeKind::Kind, Name, Namespace); \
            type.WireType = WireDataType::Wire;                                 \
            if (std::is_same_v<Type, EntityKind>) type.Numbered = &EntityKinds; \
        });                                                                     \
    }

// All integers of up to 64 bits share VarInt, so the wire type alone does not give the width; the
// kind does. The int8_t row, for example, yields kind Int8, wire type VarInt and the qualified
// name System.SByte.
VANT_BUILTIN(bool, Bool, VarInt, "Boolean", "System")
VANT_BUILTIN(int8_t, Int8, VarInt, "SByte", "System")
VANT_BUILTIN(uint8_t, UInt8, VarInt, "Byte", "System")
VANT_BUILTIN(int16_t, Int16, VarInt, "Int16", "System")
VANT_BUILTIN(uint16_t, UInt16, VarInt, "UInt16", "System")
VANT_BUILTIN(char16_t, Char, VarInt, "Char", "System")
VANT_BUILTIN(int32_t, Int32, VarInt, "Int32", "System")
VANT_BUILTIN(uint32_t, UInt32, VarInt, "UInt32", "System")
VANT_BUILTIN(int64_t, Int64, VarInt, "Int64", "System")
VANT_BUILTIN(uint64_t, UInt64, VarInt, "UInt64", "System")
VANT_BUILTIN(UInt128, UInt128, VarInt128, "UInt128", MathNamespace)
VANT_BUILTIN(F32, F32, F32, "F32", MathNamespace)
VANT_BUILTIN(F32Vec2, F32Vec2, F32Vec2, "F32Vec2", MathNamespace)
VANT_BUILTIN(F32Vec3, F32Vec3, F32Vec3, "F32Vec3", MathNamespace)
VANT_BUILTIN(F64, F64, F64, "F64", MathNamespace)
VANT_BUILTIN(F64Vec2, F64Vec2, F64Vec2, "F64Vec2", MathNamespace)
VANT_BUILTIN(F64Vec3, F64Vec3, F64Vec3, "F64Vec3", MathNamespace)
VANT_BUILTIN(float, Float, Float32, "Single", "System")
VANT_BUILTIN(double, Double, Float64, "Double", "System")
VANT_BUILTIN(std::string, String, String, "String", "System")
VANT_BUILTIN(std::vector<uint8_t>, Bytes, Bytes, "Byte[]", "System")
VANT_BUILTIN(VantGuid, VantGuid, VantGuid, "VantGuid", Detail::CoreNamespace)
VANT_BUILTIN(EntityKind, EntityKind, VarInt, "EntityKind", Detail::CoreNamespace)

} // namespace Vantor
