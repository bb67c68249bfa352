// The one reader and the one writer of tagged values. They walk descriptions, so no type has codec code of its own.
#pragma once

#include <span>

#include "sdk/serialization/type_registry.h"
#include "sdk/serialization/value_ref.h"

namespace Vantor {

class IOReader;
class IOWriter;

struct VantSerializationContext {
    const VantSerializerTypeRegistry& Registry;
    VantMemberFlags ExcludeFlags = VantMemberFlags::None;
    const IGameConfigDataResolver* Resolver = nullptr;
    Nullable<int32_t> LogicVersion;
};

namespace Codec {

// A top-level value is its wire type and then its value form.
void SerializeObject(const VantSerializationContext& context, IOWriter& writer, ValueView value);
void DeserializeObject(const VantSerializationContext& context, IOReader& reader, ValueRef target);
void ResolveVantRefsInObject(const VantSerializationContext& context, ValueRef value);

void SerializeTable(const VantSerializationContext& context, IOWriter& writer, const TypeInfo& itemType,
                    Nullable<std::span<const void* const>> items);
/// False for a null table.
bool DeserializeTable(const VantSerializationContext& context, IOReader& reader, const TypeInfo& itemType,
                      FunctionRef<void*()> addItem);

/// The object behind an abstract type, as its own type; throws unless that has a type code under the base.
ValueView AsDerivedType(const VantSerializationContext& context, const TypeInfo& base, const void* object);

} // namespace Codec
} // namespace Vantor
