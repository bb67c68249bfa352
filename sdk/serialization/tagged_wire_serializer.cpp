#include "sdk/serialization/tagged_wire_serializer.h"

#include "sdk/core/math/uint128.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/io/io_writer.h"
#include "sdk/serialization/serialization_exceptions.h"

namespace Vantor::TaggedWireSerializer {
namespace {

constexpr int NullableDistance =
    static_cast<int>(WireDataType::NullableVarInt) - static_cast<int>(WireDataType::VarInt);

int32_t Deeper(int32_t depth) {
    if (depth >= MaxNestingDepth) ThrowNestedTooDeeply();
    return depth + 1;
}

void SkipMembers(IOReader& reader, int32_t depth) {
    const int32_t memberDepth = Deeper(depth);
    for (WireDataType wireType; (wireType = ReadWireType(reader)) != WireDataType::EndStruct;) {
        ReadTagId(reader);
        SkipWireType(reader, wireType, memberDepth);
    }
}

void SkipCollection(IOReader& reader, bool hasKeys, int32_t depth) {
    const int32_t count = reader.ReadVarInt();
    if (count < 0) return;

    const WireDataType keyType = hasKeys ? ReadWireType(reader) : WireDataType::Null;
    const WireDataType valueType = ReadWireType(reader);
    const int32_t entryDepth = Deeper(depth);
    // Entries without bytes would let a few bytes of input ask for billions of rounds.
    if (keyType == WireDataType::Null && valueType == WireDataType::Null) return;

    for (int32_t index = 0; index < count; ++index) {
        SkipWireType(reader, keyType, entryDepth);
        SkipWireType(reader, valueType, entryDepth);
    }
}

} // namespace

void ThrowNestedTooDeeply() {
    throw VantSerializationException(Format("Value is nested too deeply (maximum depth is {0})", MaxNestingDepth));
}

void ThrowUnknownWireType(const IOReader& reader, WireDataType wireType) {
    throw VantSerializationException(Format("Unknown wire type at offset {0}: {1}", reader.Offset() - 1, wireType));
}

void WriteWireType(IOWriter& writer, WireDataType wireType) {
    writer.WriteByte(static_cast<uint8_t>(wireType));
}

WireDataType ReadWireType(IOReader& reader) {
    return static_cast<WireDataType>(reader.ReadByte());
}

void WriteTagId(IOWriter& writer, int32_t tagId) {
    writer.WriteVarInt(tagId);
}

int32_t ReadTagId(IOReader& reader) {
    return reader.ReadVarInt();
}

void ExpectWireType(const IOReader& reader, const TypeInfo& type, WireDataType encountered, WireDataType expected) {
    if (encountered == expected) return;
    throw VantWireDataTypeMismatchDeserializationException(type, expected, encountered, reader.Offset());
}

WireDataType NullablePrimitiveWireTypeUnwrap(WireDataType wireType) {
    if (!IsNullablePrimitiveWireType(wireType)) {
        throw ArgumentException(Format("{0} is not a nullable primitive type", wireType), "wireType");
    }
    if (wireType == WireDataType::NullableVantGuid) return WireDataType::VantGuid;
    return static_cast<WireDataType>(static_cast<int>(wireType) - NullableDistance);
}

WireDataType PrimitiveTypeWrapNullable(WireDataType wireType) {
    if (!IsPrimitiveWireType(wireType))
        throw ArgumentException(Format("{0} is not a primitive type", wireType), "wireType");
    if (wireType == WireDataType::VantGuid) return WireDataType::NullableVantGuid;
    return static_cast<WireDataType>(static_cast<int>(wireType) + NullableDistance);
}

void SkipWireType(IOReader& reader, WireDataType wireType, int32_t depth) {
    switch (wireType) {
        case WireDataType::Null: return;
        case WireDataType::VarInt: reader.ReadVarULong(); return;
        case WireDataType::VarInt128: reader.ReadVarUInt128(); return;
        case WireDataType::F32:
        case WireDataType::Float32: return reader.SkipBytes(4);
        case WireDataType::F32Vec2:
        case WireDataType::F64:
        case WireDataType::Float64: return reader.SkipBytes(8);
        case WireDataType::F32Vec3: return reader.SkipBytes(12);
        case WireDataType::F64Vec2:
        case WireDataType::VantGuid: return reader.SkipBytes(16);
        case WireDataType::F64Vec3: return reader.SkipBytes(24);
        case WireDataType::String:
        case WireDataType::Bytes: return reader.SkipBytes(std::max(reader.ReadVarInt(), 0));
        case WireDataType::AbstractStruct:
            if (reader.ReadVarInt() != 0) SkipMembers(reader, depth);
            return;
        case WireDataType::NullableStruct:
            if (reader.ReadByte() != 0) SkipMembers(reader, depth);
            return;
        case WireDataType::Struct: return SkipMembers(reader, depth);
        case WireDataType::ValueCollection: return SkipCollection(reader, false, depth);
        case WireDataType::KeyValueCollection: return SkipCollection(reader, true, depth);
        default:
            if (!IsNullablePrimitiveWireType(wireType)) ThrowUnknownWireType(reader, wireType);
            if (reader.ReadVarInt() != 0) SkipWireType(reader, NullablePrimitiveWireTypeUnwrap(wireType), depth);
    }
}

void TestSkip(std::span<const uint8_t> bytes) {
    IOReader reader(bytes);
    SkipWireType(reader, ReadWireType(reader));
}

} // namespace Vantor::TaggedWireSerializer
