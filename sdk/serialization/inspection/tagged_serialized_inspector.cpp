#include "sdk/serialization/inspection/tagged_serialized_inspector.h"

#include "sdk/core/ids/entity_kind.h"
#include "sdk/serialization/inspection/tagged_wire_push_parser.h"
#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/type_registry.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor::TaggedSerializedInspector {
namespace {

std::any ProjectVarInt(TypeKind kind, int64_t parsed) {
    // The parser undid a zigzag that unsigned values never had.
    const uint64_t raw = ByteEncoding::ZigZag(parsed);
    switch (kind) {
        case TypeKind::Bool: return parsed != 0;
        case TypeKind::Int8: return static_cast<int8_t>(parsed);
        case TypeKind::Int16: return static_cast<int16_t>(parsed);
        case TypeKind::Int32: return static_cast<int32_t>(parsed);
        case TypeKind::UInt8: return static_cast<uint8_t>(raw);
        case TypeKind::UInt16: return static_cast<uint16_t>(raw);
        case TypeKind::Char: return static_cast<char16_t>(raw);
        case TypeKind::UInt32: return static_cast<uint32_t>(raw);
        case TypeKind::UInt64: return raw;
        case TypeKind::EntityKind: return EntityKind::FromValue(static_cast<int32_t>(parsed));
        default: return parsed;
    }
}

std::any Project(TypeKind kind, const WirePrimitive& parsed) {
    if (std::holds_alternative<std::monostate>(parsed)) return {};
    if (const int64_t* varInt = std::get_if<int64_t>(&parsed)) return ProjectVarInt(kind, *varInt);
    return std::visit([](const auto& value) { return std::any(value); }, parsed);
}

const TypeInfo* FindDerivedType(const TypeInfo* base, int32_t typeCode) {
    if (!base || !VantSerialization::IsInitialized()) return nullptr;
    return VantSerializerTypeRegistry::Instance().TryGetDerivedType(*base, typeCode);
}

class TreeBuilder final : public TaggedWirePushParser {
public:
    TreeBuilder(const TypeInfo* topLevelType, int32_t startOffset)
        : _declaredType(topLevelType), _previousEnd(startOffset) {}

    ObjectInfo TakeFinished() { return std::move(_finished); }

private:
    struct OpenValue {
        ObjectInfo Node;
        int32_t TagId = 0; // of the member being parsed
    };

    void OnBeginParseNullablePrimitive(WireDataType wireType, bool) override { _nullableWireType = wireType; }
    void OnEndParseNullablePrimitive() override { _nullableWireType = nullptr; }
    void OnBeginParsePrimitive(WireDataType wireType) override { Open(_nullableWireType.ValueOr(wireType)); }

    void OnEndParsePrimitive(WireDataType, const WirePrimitive& value) override {
        ObjectInfo& node = Current();
        node.PrimitiveValue = value;
        if (_declaredType && _declaredType->Unwrapped().IsBuiltin() && _declaredType->WireType == node.WireType) {
            node.ProjectedPrimitiveType = _declaredType;
            node.ProjectedPrimitiveValue = Project(_declaredType->Unwrapped().Kind, value);
        }
        Close(Reader().Offset());
    }

    void OnBeginParseAbstractStruct(int32_t typeCode) override {
        ObjectInfo& node = Open(WireDataType::AbstractStruct);
        node.TypeCode = typeCode;
        if (typeCode == 0) return;
        node.SerializableType = FindDerivedType(node.SerializableType, typeCode);
        node.Members.Emplace();
    }

    void OnBeginParseNullableStruct(bool isNotNull) override {
        ObjectInfo& node = Open(WireDataType::NullableStruct);
        if (isNotNull) node.Members.Emplace();
    }

    void OnBeginParseStruct() override { Open(WireDataType::Struct).Members.Emplace(); }
    void OnEndParseStruct() override { Close(_previousEnd); }

    void OnBeginParseStructMember(WireDataType, int32_t tagId) override {
        _open.back().TagId = tagId;
        const TypeInfo* type = Current().SerializableType;
        if (type && type->IsReference()) type = type->Key;
        const MemberInfo* member = type ? type->FindMemberByTagId(tagId) : nullptr;
        _declaredType = member ? member->Type : nullptr;
    }

    void OnEndParseStructMember() override { Current().Members->AddOrReplace(_open.back().TagId, TakeFinished()); }

    void OnBeginParseValueCollection(int32_t count, WireDataType) override {
        ObjectInfo& node = Open(WireDataType::ValueCollection);
        if (count != NullCount) node.ValueCollection.Emplace();
    }

    void OnEndParseValueCollection() override { Close(Reader().Offset()); }
    void OnBeginParseCollectionElement(int32_t) override { DeclareNext(&TypeInfo::IsSequence, &TypeInfo::Element); }
    void OnEndParseCollectionElement() override { Current().ValueCollection->push_back(TakeFinished()); }

    void OnBeginParseKeyValueCollection(int32_t count, WireDataType, WireDataType) override {
        ObjectInfo& node = Open(WireDataType::KeyValueCollection);
        if (count != NullCount) node.KeyValueCollection.Emplace();
    }

    void OnEndParseKeyValueCollection() override { Close(Reader().Offset()); }
    void OnBeginParseCollectionKey(int32_t) override { DeclareNext(&TypeInfo::IsDictionary, &TypeInfo::Key); }
    void OnEndParseCollectionKey() override { Current().KeyValueCollection->push_back({TakeFinished(), {}}); }
    void OnBeginParseCollectionValue(int32_t) override { DeclareNext(&TypeInfo::IsDictionary, &TypeInfo::Element); }
    void OnEndParseCollectionValue() override { Current().KeyValueCollection->back().Value = TakeFinished(); }

    ObjectInfo& Current() { return _open.back().Node; }

    /// The next value is a `part` of the current collection, provided that its declared type is such a collection.
    void DeclareNext(bool (TypeInfo::*isExpectedKind)() const, const TypeInfo* TypeInfo::* part) {
        const TypeInfo* collection = Current().SerializableType;
        _declaredType = collection && (collection->*isExpectedKind)() ? collection->*part : nullptr;
    }

    ObjectInfo& Open(WireDataType wireType) {
        ObjectInfo& node = _open.emplace_back().Node;
        node.WireType = wireType;
        node.PayloadStartOffset = Reader().Offset();
        node.EnvelopeStartOffset = std::exchange(_previousEnd, node.PayloadStartOffset);
        if (_declaredType && !_declaredType->Unwrapped().IsBuiltin())
            node.SerializableType = &_declaredType->Unwrapped();
        return node;
    }

    void Close(int32_t payloadEndOffset) {
        _finished = std::move(Current());
        _open.pop_back();
        _finished.PayloadEndOffset = payloadEndOffset;
        _finished.EnvelopeEndOffset = _previousEnd = Reader().Offset();
    }

    std::vector<OpenValue> _open;
    ObjectInfo _finished;          // until its parent takes it
    const TypeInfo* _declaredType; // of the value about to begin
    Nullable<WireDataType> _nullableWireType;
    int32_t _previousEnd;
};

} // namespace

ObjectInfo Inspect(IOReader& reader, const TypeInfo* topLevelType, bool checkReaderWasCompletelyConsumed) {
    TreeBuilder builder(topLevelType, reader.Offset());
    builder.Parse(reader);
    if (checkReaderWasCompletelyConsumed && !reader.IsFinished()) {
        throw TaggedWirePushParser::ParseError("Trailing data. Reader was not completely consumed.");
    }
    return builder.TakeFinished();
}

} // namespace Vantor::TaggedSerializedInspector
