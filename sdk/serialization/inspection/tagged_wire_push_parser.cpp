#include "sdk/serialization/inspection/tagged_wire_push_parser.h"

#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/tagged_wire_serializer.h"

namespace Vantor {

using namespace TaggedWireSerializer;

void TaggedWirePushParser::Parse(IOReader& reader) {
    _reader = &reader;
    _budget = {};
    try {
        ParseValue(ReadWireType(reader));
        OnEnd();
    } catch (const std::exception& error) {
        if (!OnError(error)) throw;
    }
}

void TaggedWirePushParser::ParseValue(WireDataType wireType) {
    if (IsPlainPrimitive(wireType)) {
        OnBeginParsePrimitive(wireType);
        OnEndParsePrimitive(wireType, ReadWirePrimitive(Reader(), wireType));
        return;
    }
    if (IsNullablePrimitiveWireType(wireType)) return ParseNullablePrimitive(wireType);

    switch (wireType) {
        case WireDataType::AbstractStruct: return ParseAbstractStruct();
        case WireDataType::NullableStruct: return ParseNullableStruct();
        case WireDataType::Struct: return ParseStruct();
        case WireDataType::ValueCollection: return ParseValueCollection();
        case WireDataType::KeyValueCollection: return ParseKeyValueCollection();
        default: throw ParseError(Format("invalid wireformat: got {0}", wireType));
    }
}

void TaggedWirePushParser::ParseNullablePrimitive(WireDataType wireType) {
    const bool isNotNull = ParsePresenceFlag();
    OnBeginParseNullablePrimitive(wireType, isNotNull);
    if (isNotNull) {
        ParseValue(NullablePrimitiveWireTypeUnwrap(wireType));
    } else {
        OnBeginParsePrimitive(wireType);
        OnEndParsePrimitive(wireType, {});
    }
    OnEndParseNullablePrimitive();
}

void TaggedWirePushParser::ParseAbstractStruct() {
    const int32_t typeCode = Reader().ReadVarInt();
    OnBeginParseAbstractStruct(typeCode);
    if (typeCode < 0) {
        throw ParseError(Format("Invalid AbstractStruct typecode. Must be non-negative, got {0}", typeCode));
    }
    if (typeCode != 0) ParseMembers();
    OnEndParseStruct();
}

void TaggedWirePushParser::ParseNullableStruct() {
    const bool isNotNull = ParsePresenceFlag();
    OnBeginParseNullableStruct(isNotNull);
    if (isNotNull) ParseMembers();
    OnEndParseStruct();
}

void TaggedWirePushParser::ParseStruct() {
    OnBeginParseStruct();
    ParseMembers();
    OnEndParseStruct();
}

void TaggedWirePushParser::ParseMembers() {
    const PayloadBudget::Level level(_budget);
    while (true) {
        const WireDataType wireType = ReadWireType(Reader());
        if (wireType == WireDataType::EndStruct) return;
        const int32_t tagId = ReadTagId(Reader());
        if (tagId < 0) throw ParseError(Format("Invalid struct member tagId. Must be non-negative, got {0}", tagId));

        OnBeginParseStructMember(wireType, tagId);
        ParseValue(wireType);
        OnEndParseStructMember();
    }
}

void TaggedWirePushParser::ParseValueCollection() {
    const int32_t count = ParseCount(WireDataType::ValueCollection);
    if (count == NullCount) {
        OnBeginParseValueCollection(NullCount, WireDataType::Invalid);
        OnEndParseValueCollection();
        return;
    }
    const PayloadBudget::Level level(_budget);
    const WireDataType elementType = ReadWireType(Reader());
    _budget.ChargeElements(elementType, count);

    OnBeginParseValueCollection(count, elementType);
    for (int32_t index = 0; index < count; ++index) {
        OnBeginParseCollectionElement(index);
        ParseValue(elementType);
        OnEndParseCollectionElement();
    }
    OnEndParseValueCollection();
}

void TaggedWirePushParser::ParseKeyValueCollection() {
    const int32_t count = ParseCount(WireDataType::KeyValueCollection);
    if (count == NullCount) {
        OnBeginParseKeyValueCollection(NullCount, WireDataType::Invalid, WireDataType::Invalid);
        OnEndParseKeyValueCollection();
        return;
    }
    const PayloadBudget::Level level(_budget);
    const WireDataType keyType = ReadWireType(Reader());
    const WireDataType valueType = ReadWireType(Reader());
    _budget.ChargeElements(keyType, count);

    OnBeginParseKeyValueCollection(count, keyType, valueType);
    for (int32_t index = 0; index < count; ++index) {
        OnBeginParseCollectionKey(index);
        ParseValue(keyType);
        OnEndParseCollectionKey();
        OnBeginParseCollectionValue(index);
        ParseValue(valueType);
        OnEndParseCollectionValue();
    }
    OnEndParseKeyValueCollection();
}

bool TaggedWirePushParser::ParsePresenceFlag() {
    constexpr uint8_t Present = ByteEncoding::ZigZag(1);
    const uint8_t flag = Reader().ReadByte();
    if (flag != 0 && flag != Present) throw ParseError(Format("Invalid null-flag. Must be bool, got {0}", flag));
    return flag == Present;
}

int32_t TaggedWirePushParser::ParseCount(WireDataType collectionType) {
    const int32_t count = Reader().ReadVarInt();
    if (count < NullCount) {
        throw ParseError(Format("Invalid {0} count. Must be non-negative, got {1}", collectionType, count));
    }
    return count;
}

} // namespace Vantor
