/*
 * Turns the next value of a payload into a variant, using only its wire type to pick the IOReader
 * call. Null consumes no bytes, and each other supported type reads through the reader's own
 * operation, so malformed input surfaces as that operation's exception.
 */
#include "sdk/serialization/inspection/wire_primitive.h"

#include "sdk/core/text/format.h"
#include "sdk/serialization/io/io_reader.h"

namespace Vantor {
namespace {

// An absent value becomes `monostate`, the same result that the Null wire type gives.
template <class T>
WirePrimitive OrNull(std::optional<T> value) {
    return value ? WirePrimitive(std::move(*value)) : WirePrimitive();
}

} // namespace

WirePrimitive ReadWirePrimitive(IOReader& reader, WireDataType type) {
    switch (type) {
        case WireDataType::Null: return {};
        case WireDataType::VarInt: return reader.ReadVarLong();
        case WireDataType::VarInt128: return reader.ReadVarUInt128();
        case WireDataType::F32: return reader.ReadF32();
        case WireDataType::F32Vec2: return reader.ReadF32Vec2();
        case WireDataType::F32Vec3: return reader.ReadF32Vec3();
        case WireDataType::F64: return reader.ReadF64();
        case WireDataType::F64Vec2: return reader.ReadF64Vec2();
        case WireDataType::F64Vec3: return reader.ReadF64Vec3();
        case WireDataType::Float32: return reader.ReadFloat();
        case WireDataType::Float64: return reader.ReadDouble();
        case WireDataType::String: return OrNull(reader.ReadString(MaxInspectedLength));
        case WireDataType::Bytes: return OrNull(reader.ReadByteString(MaxInspectedLength));
        // The wrapping picks the alternative: a bare UInt128 would be stored as the variant's
        // UInt128, as for VarInt128.
        case WireDataType::VantGuid: return VantGuid(reader.ReadUInt128());
        // Reached before any byte is read, so the reader's position is unchanged.
        default: throw ArgumentException(Format("{0} is not a primitive type", type), "type");
    }
}

} // namespace Vantor
