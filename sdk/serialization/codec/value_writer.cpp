#include <algorithm>

#include "sdk/core/ids/vant_guid.h"
#include "sdk/core/math/fixed_vectors.h"
#include "sdk/core/references/vant_ref.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/type_name.h"
#include "sdk/serialization/codec/codec.h"
#include "sdk/serialization/codec/wire_plan.h"
#include "sdk/serialization/description/raw_value.h"
#include "sdk/serialization/io/io_writer.h"
#include "sdk/serialization/serialization_exceptions.h"
#include "sdk/serialization/tagged_wire_serializer.h"

namespace Vantor {
namespace {

using namespace ByteEncoding;
using namespace RawValue;

constexpr int32_t Absent = 0;
constexpr int32_t Present = 1;
constexpr auto EndMarker = static_cast<uint8_t>(WireDataType::EndStruct);

/// Room for a member's header, which is stored as a whole word, and for any number after it.
constexpr size_t MaxSmallMemberSize = 32;

uint8_t* PutHeader(uint8_t* out, const WirePlan::Member& member) {
    Store(out, member.Header);
    return out + member.HeaderSize;
}

class ValueWriter {
public:
    ValueWriter(const VantSerializationContext& context, IOWriter& writer) : _context(context), _writer(writer) {}

    void WriteWireType(WireDataType wireType) { _writer.WriteByte(static_cast<uint8_t>(wireType)); }

    void Write(const TypeInfo& type, const void* value) {
        switch (type.Kind) {
            case TypeKind::Bool: return _writer.WriteByte(Load<bool>(value));
            case TypeKind::Int8: return _writer.WriteVarInt(Load<int8_t>(value));
            case TypeKind::UInt8: return _writer.WriteVarUInt(Load<uint8_t>(value));
            case TypeKind::Int16: return _writer.WriteVarInt(Load<int16_t>(value));
            case TypeKind::UInt16:
            case TypeKind::Char: return _writer.WriteVarUInt(Load<uint16_t>(value));
            case TypeKind::Int32: return _writer.WriteVarInt(Load<int32_t>(value));
            case TypeKind::UInt32: return _writer.WriteVarUInt(Load<uint32_t>(value));
            case TypeKind::Int64: return _writer.WriteVarLong(Load<int64_t>(value));
            case TypeKind::UInt64: return _writer.WriteVarULong(Load<uint64_t>(value));
            case TypeKind::UInt128: return _writer.WriteVarUInt128(At<UInt128>(value));
            case TypeKind::F32: return _writer.WriteInt32(At<F32>(value).Raw);
            case TypeKind::F32Vec2: return _writer.WriteF32Vec2(At<F32Vec2>(value));
            case TypeKind::F32Vec3: return _writer.WriteF32Vec3(At<F32Vec3>(value));
            case TypeKind::F64: return _writer.WriteInt64(At<F64>(value).Raw);
            case TypeKind::F64Vec2: return _writer.WriteF64Vec2(At<F64Vec2>(value));
            case TypeKind::F64Vec3: return _writer.WriteF64Vec3(At<F64Vec3>(value));
            case TypeKind::Float: return _writer.WriteFloat(At<float>(value));
            case TypeKind::Double: return _writer.WriteDouble(At<double>(value));
            case TypeKind::String: return _writer.WriteString(At<std::string>(value));
            case TypeKind::Bytes: return _writer.WriteByteString(At<std::vector<uint8_t>>(value));
            case TypeKind::VantGuid: return _writer.WriteUInt128(At<VantGuid>(value).Value);
            case TypeKind::EntityKind:
            case TypeKind::DynamicEnum: return _writer.WriteVarInt(type.Numbered->Get(value));
            case TypeKind::Enum: return Write(*type.Element, value);
            case TypeKind::StringId: return WriteStringId(Load<const std::string*>(value));
            case TypeKind::Struct: return WriteMembers(type, value);
            case TypeKind::Class: _writer.WriteVarInt(Present); return WriteMembers(type, value);
            case TypeKind::Abstract: return WriteDerived(type, value);
            case TypeKind::Nullable:
            case TypeKind::Pointer:
            case TypeKind::ConfigContent: return WriteHolder(type, value);
            case TypeKind::ConfigItemPointer: return WriteKey(ValueView(type, value).ConfigKey());
            case TypeKind::VantRef: return WriteKey(At<VantRefBase>(value).KeyObject());
            case TypeKind::List: return WriteList(type, value);
            case TypeKind::Collection:
            case TypeKind::Dictionary: return WriteCollection(type, value);
            case TypeKind::Record: throw NotImplementedException("Unable to resolve WireType for " + type.Name);
        }
    }

    void WriteMembers(const TypeInfo& type, const void* object) {
        Enter();
        for (const WirePlan::Member& member : type.Plan->Members) {
            if (member.IsConditional && !Includes(*member.Info)) continue;
            WriteMember(member, Advance(object, member.Offset));
        }
        _writer.WriteByte(EndMarker);
        Leave();
    }

private:
    // What is too deep to be read back is not written either.
    void Enter() {
        if (++_depth > TaggedWireSerializer::MaxNestingDepth) TaggedWireSerializer::ThrowNestedTooDeeply();
    }
    void Leave() { --_depth; }

    bool Includes(const MemberInfo& member) const {
        return !HasAnyFlag(member.Flags, _context.ExcludeFlags) && IsVersionInRange(member, _context.LogicVersion);
    }

    /// The header and what `put` adds to it, behind one check for room.
    template <class Put>
    [[gnu::always_inline]] void WriteSmall(const WirePlan::Member& member, Put put) {
        _writer.WriteBounded<MaxSmallMemberSize>([&member, put](uint8_t* out) { return put(PutHeader(out, member)); });
    }

    void WriteHeader(const WirePlan::Member& member) {
        WriteSmall(member, [](uint8_t* out) { return out; });
    }

    [[gnu::always_inline]] void WriteMember(const WirePlan::Member& member, const void* value) {
        switch (member.Form) {
            case WirePlan::Shortcut::Bool:
                return WriteSmall(member, [value](uint8_t* out) { return PutLittleEndian(out, Load<bool>(value)); });
            case WirePlan::Shortcut::Int32:
                return WriteSmall(member, [value](uint8_t* out) { return PutVarInt(out, Load<int32_t>(value)); });
            case WirePlan::Shortcut::Int64:
                return WriteSmall(member, [value](uint8_t* out) { return PutVarInt(out, Load<int64_t>(value)); });
            case WirePlan::Shortcut::WrappedInt64:
                return WriteSmall(member, [value](uint8_t* out) {
                    out = std::ranges::copy(WirePlan::WrappedHeader, out).out;
                    return PutLittleEndian(PutVarInt(out, Load<int64_t>(value)), EndMarker);
                });
            case WirePlan::Shortcut::String: WriteHeader(member); return _writer.WriteString(At<std::string>(value));
            case WirePlan::Shortcut::None:
                WriteHeader(member);
                return member.Info->IsProperty() ? WriteProperty(*member.Info, value) : Write(*member.Type, value);
        }
    }

    void WriteProperty(const MemberInfo& property, const void* object) {
        property.Get(object, [&](const void* value) { Write(*property.Type, value); });
    }

    void WriteStringId(const std::string* text) {
        if (!text) return _writer.WriteVarInt(NullLength);
        // Interned texts are ASCII already.
        _writer.WriteByteString({reinterpret_cast<const uint8_t*>(text->data()), text->size()});
    }

    void WriteKey(const AnyConfigKey& key) {
        if (!key.Type()) return _writer.WriteVarInt(NullLength);
        Write(*key.Type(), key.Address());
    }

    void WriteDerived(const TypeInfo& base, const void* object) {
        const ValueView derived = Codec::AsDerivedType(_context, base, object);
        _writer.WriteVarInt(derived.Type().TypeCode);
        WriteMembers(derived.Type(), derived.Address());
    }

    void WriteHolder(const TypeInfo& type, const void* holder) {
        const TypeInfo& elementType = *type.Element;
        const void* element = type.Holder->Get(holder);
        if (!element) return _writer.WriteVarInt(NullFormOf(type));

        // The wire types are the same where the element has a null form of its own.
        if (type.WireType != elementType.WireType) _writer.WriteVarInt(Present);
        Write(elementType, element);
    }

    static int32_t NullFormOf(const TypeInfo& holder) {
        const bool hasFlagOrCode = holder.WireType == WireDataType::NullableStruct ||
                                   holder.WireType == WireDataType::AbstractStruct ||
                                   IsNullablePrimitiveWireType(holder.WireType);
        return hasFlagOrCode ? Absent : NullLength;
    }

    void WriteList(const TypeInfo& type, const void* list) {
        const TypeInfo& elementType = *type.Element;
        const auto [first, count] = type.List->Get(list);
        _writer.WriteVarInt(static_cast<int32_t>(count));
        WriteWireType(elementType.WireType);

        Enter();
        switch (WireKindOf(elementType)) {
            case TypeKind::Int32: WriteIntegers<int32_t>(first, count); break;
            case TypeKind::Int64: WriteIntegers<int64_t>(first, count); break;
            default:
                for (size_t index = 0; index < count; ++index)
                    Write(elementType, Advance(first, index * elementType.Size));
        }
        Leave();
    }

    template <class Integer>
    void WriteIntegers(const void* first, size_t count) {
        constexpr size_t BatchSize = 16;
        for (size_t start = 0; start < count; start += BatchSize) {
            const size_t end = std::min(start + BatchSize, count);
            _writer.WriteBounded<BatchSize * MaxVarIntSize<Integer>>([=](uint8_t* out) {
                for (size_t index = start; index < end; ++index) {
                    out = PutVarInt(out, Load<Integer>(Advance(first, index * sizeof(Integer))));
                }
                return out;
            });
        }
    }

    void WriteCollection(const TypeInfo& type, const void* collection) {
        _writer.WriteVarInt(static_cast<int32_t>(type.Collection->Count(collection)));
        if (type.IsDictionary()) WriteWireType(type.Key->WireType);
        WriteWireType(type.Element->WireType);

        Enter();
        const TypeInfo& keyType = type.IsDictionary() ? *type.Key : *type.Element;
        type.Collection->ForEach(collection, [&](const void* key, const void* value) {
            Write(keyType, key);
            if (value) Write(*type.Element, value);
        });
        Leave();
    }

    const VantSerializationContext& _context;
    IOWriter& _writer;
    int32_t _depth = 0;
};

} // namespace

void Codec::SerializeObject(const VantSerializationContext& context, IOWriter& writer, ValueView value) {
    ValueWriter valueWriter(context, writer);
    valueWriter.WriteWireType(value.Type().WireType);
    valueWriter.Write(value.Type(), value.Address());
}

void Codec::SerializeTable(const VantSerializationContext& context, IOWriter& writer, const TypeInfo& itemType,
                           Nullable<std::span<const void* const>> items) {
    ValueWriter valueWriter(context, writer);
    valueWriter.WriteWireType(WireDataType::ObjectTable);
    if (!items) return writer.WriteVarInt(NullLength);

    writer.WriteVarInt(static_cast<int32_t>(items->size()));
    for (const void* item : *items) valueWriter.WriteMembers(itemType, Detail::NotNull(item));
}

ValueView Codec::AsDerivedType(const VantSerializationContext& context, const TypeInfo& base, const void* object) {
    const auto [cppType, address] = base.Identify(object);
    if (const TypeInfo* derived = context.Registry.TryGetDerivedType(base, *cppType)) return {*derived, address};

    const TypeInfo* described = FindTypeInfo(*cppType);
    throw VantSerializationException(
        Format("Unknown derived type of {0}: {1}. The derived type must have the [VantSerializableDerived] attribute.",
               base.Name, described ? described->Name : CppTypeName(*cppType)));
}

} // namespace Vantor
