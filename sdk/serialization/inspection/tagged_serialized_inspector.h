// Turns a tagged payload into a tree that says which bytes each value takes and, as far as the declared types are
// known, what the value means.
#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/nullable.h"
#include "sdk/serialization/inspection/wire_primitive.h"

namespace Vantor {

struct TypeInfo;

namespace TaggedSerializedInspector {

struct ObjectInfo {
    WireDataType WireType = WireDataType::Invalid;
    WirePrimitive PrimitiveValue;
    Nullable<int32_t> TypeCode;

    // At most one of these is set, and none for a null value.
    Nullable<OrderedDictionary<int32_t, ObjectInfo>> Members; // by tag
    Nullable<std::vector<ObjectInfo>> ValueCollection;
    Nullable<std::vector<KeyValue<ObjectInfo, ObjectInfo>>> KeyValueCollection;

    // The envelope is the payload together with its wire type, tag, type code, presence flag, count and end marker.
    int32_t EnvelopeStartOffset = 0;
    int32_t EnvelopeEndOffset = 0;
    int32_t PayloadStartOffset = 0;
    int32_t PayloadEndOffset = 0;

    /// The declared type or, after a type code, the derived one. Null when it is unknown or built-in.
    const TypeInfo* SerializableType = nullptr;
    /// The declared type of a primitive, if that is built-in and fits the bytes, and the value as that type (for a
    /// nullable, as the type inside; empty when null).
    const TypeInfo* ProjectedPrimitiveType = nullptr;
    std::any ProjectedPrimitiveValue;

    bool IsPrimitive() const { return IsPlainPrimitive(WireType) || IsNullablePrimitiveWireType(WireType); }
};

/// `topLevelType` may be null. Fails as `TaggedWirePushParser` does.
ObjectInfo Inspect(IOReader& reader, const TypeInfo* topLevelType, bool checkReaderWasCompletelyConsumed);

} // namespace TaggedSerializedInspector
} // namespace Vantor
