// Walks a tagged payload without knowing its type and reports what it meets to the callbacks that a subclass overrides.
#pragma once

#include <cstdint>
#include <exception>

#include "sdk/core/exceptions.h"
#include "sdk/core/pointers.h"
#include "sdk/serialization/inspection/payload_budget.h"
#include "sdk/serialization/inspection/wire_primitive.h"

namespace Vantor {

class TaggedWirePushParser {
public:
    VANT_EXCEPTION(ParseError, Exception);

    /// The element count reported for a null collection; its wire types are `Invalid`.
    static constexpr int32_t NullCount = -1;

    virtual ~TaggedWirePushParser() = default;

    /// Parses one top-level value. Every error goes to OnError first.
    void Parse(IOReader& reader);

protected:
    IOReader& Reader() const { return *_reader; }

    virtual void OnEnd() {}
    /// True swallows the error, and Parse returns normally.
    virtual bool OnError(const std::exception& error) { return false; }

    virtual void OnBeginParsePrimitive(WireDataType wireType) {}
    virtual void OnEndParsePrimitive(WireDataType wireType, const WirePrimitive& value) {}

    // All three kinds of struct, null ones too, finish with OnEndParseStruct.
    virtual void OnBeginParseAbstractStruct(int32_t typeCode) {}
    virtual void OnBeginParseNullableStruct(bool isNotNull) {}
    virtual void OnBeginParseStruct() {}
    virtual void OnEndParseStruct() {}

    virtual void OnBeginParseValueCollection(int32_t elementCount, WireDataType elementType) {}
    virtual void OnEndParseValueCollection() {}
    virtual void OnBeginParseKeyValueCollection(int32_t elementCount, WireDataType keyType, WireDataType valueType) {}
    virtual void OnEndParseKeyValueCollection() {}

    virtual void OnBeginParseStructMember(WireDataType wireType, int32_t tagId) {}
    virtual void OnEndParseStructMember() {}
    virtual void OnBeginParseCollectionElement(int32_t index) {}
    virtual void OnEndParseCollectionElement() {}
    virtual void OnBeginParseCollectionKey(int32_t index) {}
    virtual void OnEndParseCollectionKey() {}
    virtual void OnBeginParseCollectionValue(int32_t index) {}
    virtual void OnEndParseCollectionValue() {}

    /// These enclose one primitive: of the inner wire type when present, of the nullable one when not.
    virtual void OnBeginParseNullablePrimitive(WireDataType wireType, bool isNotNull) {}
    virtual void OnEndParseNullablePrimitive() {}

private:
    void ParseValue(WireDataType wireType);
    void ParseNullablePrimitive(WireDataType wireType);
    void ParseAbstractStruct();
    void ParseNullableStruct();
    void ParseStruct();
    void ParseMembers();
    void ParseValueCollection();
    void ParseKeyValueCollection();
    bool ParsePresenceFlag();
    int32_t ParseCount(WireDataType collectionType);

    Ptr<IOReader> _reader;
    PayloadBudget _budget;
};

} // namespace Vantor
