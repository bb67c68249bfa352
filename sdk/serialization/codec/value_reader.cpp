#include <algorithm>
#include <utility>

#include "sdk/core/ids/vant_guid.h"
#include "sdk/core/math/fixed_vectors.h"
#include "sdk/core/references/string_id.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/codec/codec.h"
#include "sdk/serialization/codec/wire_plan.h"
#include "sdk/serialization/description/raw_value.h"
#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/serialization_exceptions.h"
#include "sdk/serialization/tagged_wire_serializer.h"

namespace Vantor {
namespace {

using namespace RawValue;
using namespace TaggedWireSerializer;
using ByteEncoding::NullLength;

/// Where a value goes once it is known whether it is null. A plain value takes null as its default.
class Target {
public:
    enum class State : bool { Used, Fresh };

    /// `type` is the value's own type, or that of a holder of it.
    Target(const TypeInfo& type, void* address, State state = State::Used)
        : _type(&type), _address(address), _state(state) {}

    const TypeInfo& Type() const { return *_type; }
    void* Address() const { return _address; }

    void SetNull() const {
        if (_state == State::Used) Reset(*_type, _address);
    }

    /// A value that the caller overwrites whole.
    void* Present() const { return _type->IsHolder() ? EmplaceElement(*_type, _address) : _address; }

    /// A default value that the caller adds to.
    void* PresentDefault() const {
        if (!_type->IsHolder()) SetNull();
        return Present();
    }

private:
    const TypeInfo* _type;
    void* _address;
    State _state;
};

template <class Narrow, class Wide>
Narrow Narrowed(Wide value) {
    if (!std::in_range<Narrow>(value)) throw OverflowException("Arithmetic operation resulted in an overflow.");
    return static_cast<Narrow>(value);
}

class ValueReader {
public:
    ValueReader(const VantSerializationContext& context, IOReader& reader) : _context(context), _reader(reader) {}

    WireDataType NextWireType() { return static_cast<WireDataType>(_reader.ReadByte()); }

    void Expect(const TypeInfo& type, WireDataType encountered) const {
        if (encountered != type.WireType) [[unlikely]] {
            ExpectWireType(_reader, type, encountered, type.WireType);
        }
    }

    /// The value form, after its wire type has been checked.
    void Read(Target target) {
        const TypeInfo& type = target.Type();
        if (!type.IsHolder()) return ReadInto(type, target);
        if (IsHeldObject(type)) return ReadHeldObject(target);

        const TypeInfo& elementType = *type.Element;
        if (type.WireType != elementType.WireType && _reader.ReadVarInt() == 0) return target.SetNull();
        ReadInto(elementType, target);
    }

    void ReadMembers(const TypeInfo& type, void* object) {
        Enter();
        const WirePlan& plan = *type.Plan;
        const WirePlan::Member* expected = plan.Members.data();
        const WirePlan::Member* const end = expected + plan.Members.size();
        for (WireDataType wireType; (wireType = NextWireType()) != WireDataType::EndStruct;) {
            // Members nearly always come in the order of their tags.
            const int32_t tagId = _reader.ReadVarInt();
            const WirePlan::Member* member = expected != end && expected->TagId == tagId ? expected : plan.Find(tagId);
            if (!member || (member->IsConditional && !IsVersionInRange(*member->Info, _context.LogicVersion))) {
                SkipWireType(_reader, wireType, _depth);
                continue;
            }
            ReadMember(*member, wireType, Advance(object, member->Offset));
            expected = member + 1;
        }
        Leave();

        if (!type.OnDeserialized.empty())
            ValueRef(type, object).RunOnDeserialized({_context.Resolver, _context.LogicVersion});
    }

    int32_t ReadCount() {
        const int32_t count = _reader.ReadVarInt();
        if (count < NullLength || count > MaxCollectionSize) {
            throw InvalidOperationException(
                Format("Invalid value collection size {0} (maximum allowed is {1})", count, MaxCollectionSize));
        }
        return count;
    }

private:
    void Enter() {
        if (++_depth > MaxNestingDepth) ThrowNestedTooDeeply();
    }
    void Leave() { --_depth; }

    /// Reads a `type` into a target that is one or holds one.
    void ReadInto(const TypeInfo& type, Target target) {
        switch (WireKindOf(type)) {
            case TypeKind::Bool: return Store(target.Present(), _reader.ReadByte() != 0);
            case TypeKind::Int8: return Store(target.Present(), Narrowed<int8_t>(_reader.ReadVarInt()));
            case TypeKind::UInt8: return Store(target.Present(), Narrowed<uint8_t>(_reader.ReadVarUInt()));
            case TypeKind::Int16: return Store(target.Present(), Narrowed<int16_t>(_reader.ReadVarInt()));
            case TypeKind::UInt16:
            case TypeKind::Char: return Store(target.Present(), Narrowed<uint16_t>(_reader.ReadVarUInt()));
            case TypeKind::Int32: return Store(target.Present(), _reader.ReadVarInt());
            case TypeKind::UInt32: return Store(target.Present(), _reader.ReadVarUInt());
            case TypeKind::Int64: return Store(target.Present(), _reader.ReadVarLong());
            case TypeKind::UInt64: return Store(target.Present(), _reader.ReadVarULong());
            case TypeKind::UInt128: return Store(target.Present(), _reader.ReadVarUInt128());
            case TypeKind::F32: return Store(target.Present(), F32::FromRaw(_reader.ReadInt32()));
            case TypeKind::F32Vec2: return Store(target.Present(), _reader.ReadF32Vec2());
            case TypeKind::F32Vec3: return Store(target.Present(), _reader.ReadF32Vec3());
            case TypeKind::F64: return Store(target.Present(), F64::FromRaw(_reader.ReadInt64()));
            case TypeKind::F64Vec2: return Store(target.Present(), _reader.ReadF64Vec2());
            case TypeKind::F64Vec3: return Store(target.Present(), _reader.ReadF64Vec3());
            case TypeKind::Float: return Store(target.Present(), _reader.ReadFloat());
            case TypeKind::Double: return Store(target.Present(), _reader.ReadDouble());
            case TypeKind::String: return ReadString(target);
            case TypeKind::Bytes: return ReadBytes(target);
            case TypeKind::VantGuid: return Store(target.Present(), VantGuid(_reader.ReadUInt128()));
            case TypeKind::EntityKind:
            case TypeKind::DynamicEnum: return ReadNumbered(type, target);
            case TypeKind::StringId: return ReadStringId(type, target);
            case TypeKind::Struct: return ReadMembers(type, target.PresentDefault());
            case TypeKind::Class:
                return _reader.ReadVarInt() == 0 ? target.SetNull() : ReadMembers(type, target.PresentDefault());
            case TypeKind::Abstract: return ReadDerived(type, target);
            case TypeKind::Nullable:
            case TypeKind::Pointer:
            case TypeKind::ConfigContent: return Read({type, target.Present()});
            case TypeKind::ConfigItemPointer:
            case TypeKind::VantRef: return ReadReference(type, target);
            case TypeKind::List: return ReadList(type, target);
            case TypeKind::Collection:
            case TypeKind::Dictionary: return ReadCollection(type, target);
            case TypeKind::Enum:
            case TypeKind::Record: ThrowNoWireForm(type);
        }
    }

    [[gnu::always_inline]] void ReadMember(const WirePlan::Member& member, WireDataType wireType, void* value) {
        if (wireType != member.WireType) [[unlikely]] {
            return ReadMemberInFull(*member.Info, wireType, value);
        }
        switch (member.Form) {
            case WirePlan::Shortcut::Bool: return Store(value, _reader.ReadByte() != 0);
            case WirePlan::Shortcut::Int32: return Store(value, _reader.ReadVarInt());
            case WirePlan::Shortcut::Int64: return Store(value, _reader.ReadVarLong());
            case WirePlan::Shortcut::String: return ReadString({*member.Type, value});
            case WirePlan::Shortcut::WrappedInt64:
                if (!_reader.TryConsume(WirePlan::WrappedHeader)) break;
                Store(value, _reader.ReadVarLong());
                if (!_reader.TryConsume({static_cast<uint8_t>(WireDataType::EndStruct)}))
                    ReadMembers(*member.Type, value);
                return;
            case WirePlan::Shortcut::HeldObject: return ReadHeldObject({*member.Type, value});
            case WirePlan::Shortcut::List: return ReadList(*member.Type, {*member.Type, value});
            case WirePlan::Shortcut::None: break;
        }
        ReadMemberInFull(*member.Info, wireType, value);
    }

    /// `address` is that of the value or, for a property, of its object.
    void ReadMemberInFull(const MemberInfo& member, WireDataType wireType, void* address) {
        if (!member.IsProperty()) return ReadMemberValue(member, wireType, address);

        BoxedValue value(*member.Type);
        ReadMemberValue(member, wireType, value.Ref().Address());
        member.Set(address, value.Ref().Address());
    }

    void ReadMemberValue(const MemberInfo& member, WireDataType wireType, void* value) {
        if (member.OnDeserializationFailure) return ReadOrSubstitute(member, wireType, value);
        Expect(*member.Type, wireType);
        Read({*member.Type, value});
    }

    [[gnu::noinline]] void ReadOrSubstitute(const MemberInfo& member, WireDataType wireType, void* value) {
        const int32_t start = _reader.Offset();
        const int32_t depth = _depth;
        try {
            Expect(*member.Type, wireType);
            Read({*member.Type, value});
        } catch (const std::exception&) {
            _depth = depth;
            member.OnDeserializationFailure(value, {ReadRawValueAt(start, wireType), std::current_exception()});
        }
    }

    /// Leaves the reader after the value.
    std::vector<uint8_t> ReadRawValueAt(int32_t start, WireDataType wireType) {
        _reader.Seek(start);
        SkipWireType(_reader, wireType, _depth);
        std::vector<uint8_t> bytes(static_cast<size_t>(_reader.Offset() - start));
        _reader.Seek(start);
        _reader.ReadBytes(bytes);
        return bytes;
    }

    void ReadHeldObject(Target holder) {
        if (_reader.ReadVarInt() == 0) return holder.SetNull();
        ReadMembers(*holder.Type().Element, holder.Present());
    }

    void ReadString(Target target) {
        const std::optional<std::string_view> text = _reader.ReadStringView(MaxStringSize);
        if (!text) return target.SetNull();
        At<std::string>(target.Present()).assign(*text);
    }

    void ReadBytes(Target target) {
        std::optional<std::vector<uint8_t>> bytes = _reader.ReadByteString(MaxByteArraySize);
        if (!bytes) return target.SetNull();
        At<std::vector<uint8_t>>(target.Present()) = std::move(*bytes);
    }

    void ReadStringId(const TypeInfo& type, Target target) {
        const std::optional<std::string_view> text = _reader.ReadStringView(MaxStringSize);
        if (!text) return target.SetNull();
        Store(target.Present(), type.IdKind->Intern(*text));
    }

    void ReadNumbered(const TypeInfo& type, Target target) {
        const int32_t number = _reader.ReadVarInt();
        if (type.Numbered->TrySet(target.Present(), number)) return;
        throw VantSerializationException(Format("Unknown enum element of {0}: {1}", type.Name, number));
    }

    void ReadDerived(const TypeInfo& base, Target target) {
        if (target.Type().IsAbstract()) {
            throw InvalidOperationException(
                Format("A value of the abstract type {0} is read into a pointer", base.Name));
        }
        const int32_t typeCode = _reader.ReadVarInt();
        if (typeCode == 0) return target.SetNull();

        const TypeInfo* derived = _context.Registry.TryGetDerivedType(base, typeCode);
        if (!derived) throw VantUnknownDerivedTypeDeserializationException(base, typeCode);
        ReadMembers(*derived, ValueRef(target.Type(), target.Address()).Emplace(*derived).Address());
    }

    void ReadReference(const TypeInfo& type, Target target) {
        const AnyConfigKey key = ReadKey(*type.Key);
        if (key.IsNull()) return target.SetNull();
        ValueRef(type, target.Present()).SetReference(key, _context.Resolver);
    }

    /// A null reference is the number -1, whatever the type of its key.
    AnyConfigKey ReadKey(const TypeInfo& keyType) {
        if (keyType.Kind == TypeKind::Struct) {
            const int32_t start = _reader.Offset();
            if (_reader.ReadByte() == ByteEncoding::ZigZag(NullLength)) return {};
            _reader.Seek(start);
        }

        alignas(int64_t) std::byte key[AnyConfigKey::MaxSize];
        keyType.Construct(key);
        Read({keyType, key, Target::State::Fresh});
        if (keyType.WireType == WireDataType::VarInt && ValueView(keyType, key).AsInteger() == NullLength) return {};
        return {keyType, key};
    }

    void ReadList(const TypeInfo& type, Target target) {
        const int32_t count = ReadCount();
        if (count == NullLength) return target.SetNull();
        const TypeInfo& elementType = *type.Element;
        Expect(elementType, NextWireType());

        // Every element takes at least a byte, so reading fails before it runs past a list that was cut short here.
        const auto size = static_cast<size_t>(std::min(count, _reader.Remaining() + 1));
        void* first = type.List->Resize(target.PresentDefault(), size);

        Enter();
        if (WireKindOf(elementType) == TypeKind::Int32) {
            for (size_t index = 0; index < size; ++index)
                Store(Advance(first, index * sizeof(int32_t)), _reader.ReadVarInt());
        } else {
            for (size_t index = 0; index < size; ++index) {
                Read({elementType, Advance(first, index * elementType.Size), Target::State::Fresh});
            }
        }
        Leave();
    }

    void ReadCollection(const TypeInfo& type, Target target) {
        const int32_t count = ReadCount();
        if (count == NullLength) return target.SetNull();

        const TypeInfo& keyType = type.IsDictionary() ? *type.Key : *type.Element;
        const WireDataType keyWireType = NextWireType();
        const WireDataType elementWireType = type.IsDictionary() ? NextWireType() : keyWireType;
        Expect(keyType, keyWireType);
        Expect(*type.Element, elementWireType);

        void* collection = target.PresentDefault();
        Enter();
        if (count > 0) ReadEntries(type, keyType, collection, count);
        Leave();
    }

    void ReadEntries(const TypeInfo& type, const TypeInfo& keyType, void* collection, int32_t count) {
        BoxedValue box(keyType);
        void* key = box.Ref().Address();
        for (int32_t index = 0; index < count; ++index) {
            Read({keyType, key});
            if (void* value = type.Collection->Add(collection, key)) Read({*type.Element, value, Target::State::Fresh});
        }
    }

    const VantSerializationContext& _context;
    IOReader& _reader;
    int32_t _depth = 0;
};

} // namespace

void Codec::DeserializeObject(const VantSerializationContext& context, IOReader& reader, ValueRef target) {
    ValueReader valueReader(context, reader);
    valueReader.Expect(target.Type(), valueReader.NextWireType());
    valueReader.Read({target.Type(), target.Address()});
}

bool Codec::DeserializeTable(const VantSerializationContext& context, IOReader& reader, const TypeInfo& itemType,
                             FunctionRef<void*()> addItem) {
    ValueReader valueReader(context, reader);
    ExpectWireType(reader, itemType, valueReader.NextWireType(), WireDataType::ObjectTable);

    const int32_t count = valueReader.ReadCount();
    for (int32_t index = 0; index < count; ++index) valueReader.ReadMembers(itemType, addItem());
    return count != NullLength;
}

} // namespace Vantor
