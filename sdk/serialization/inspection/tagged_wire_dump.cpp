#include "sdk/serialization/inspection/tagged_wire_dump.h"

#include <algorithm>

#include "sdk/serialization/inspection/payload_budget.h"
#include "sdk/serialization/inspection/wire_primitive.h"
#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/tagged_wire_serializer.h"

namespace Vantor::TaggedWireSerializer {
namespace {

constexpr size_t MaxBytesShown = 64;

std::string Indent(int32_t depth) {
    return std::string(2 * static_cast<size_t>(std::max(depth, 0)), ' ');
}

std::string PrimitiveText(std::monostate) {
    return "null";
}

std::string PrimitiveText(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return "null (bytes[])";
    const std::span shown(bytes.data(), std::min(bytes.size(), MaxBytesShown));
    return Format("bytes[{0}] [{1}]", bytes.size(), Join(", ", shown));
}

std::string PrimitiveText(const auto& value) {
    return ObjectToStringInvariant(value);
}

class Dumper {
public:
    Dumper(std::string& text, IOReader& reader) : _text(text), _reader(reader) {}

    void Value(WireDataType type, int32_t depth) {
        switch (type) {
            case WireDataType::String:
                _text += Format("\"{0}\"", _reader.ReadStringView(MaxInspectedLength).value_or(""));
                return;
            case WireDataType::Bytes:
                _text += PrimitiveText(_reader.ReadByteString(INT32_MAX).value_or(std::vector<uint8_t>()));
                return;
            case WireDataType::AbstractStruct: return AbstractStruct(depth);
            case WireDataType::NullableStruct: return NullableStruct(depth);
            case WireDataType::Struct: return Struct("struct {\n", depth);
            case WireDataType::ValueCollection: return ValueCollection(depth);
            case WireDataType::KeyValueCollection: return KeyValueCollection(depth);
            default: return Primitive(type, depth);
        }
    }

    void Members(int32_t depth) {
        const PayloadBudget::Level level(_budget);
        while (true) {
            const int32_t offset = _reader.Offset();
            const WireDataType type = ReadWireType(_reader);
            if (type == WireDataType::EndStruct) return;
            _text += Format("{0}@{1} #{2} = ", Indent(depth), offset, ReadTagId(_reader));
            Value(type, depth);
            _text += '\n';
        }
    }

private:
    void Primitive(WireDataType type, int32_t depth) {
        if (IsPlainPrimitive(type)) {
            _text +=
                std::visit([](const auto& value) { return PrimitiveText(value); }, ReadWirePrimitive(_reader, type));
            return;
        }
        if (!IsNullablePrimitiveWireType(type)) ThrowUnknownWireType(_reader, type);

        const WireDataType innerType = NullablePrimitiveWireTypeUnwrap(type);
        if (_reader.ReadVarInt() != 0) return Value(innerType, depth);
        _text += Format("null ({0})", innerType);
    }

    void AbstractStruct(int32_t depth) {
        const int32_t typeCode = _reader.ReadVarInt();
        if (typeCode != 0) return Struct(Format("<{0}> {{\n", typeCode), depth);
        _text += "null (AbstractStruct)";
    }

    void NullableStruct(int32_t depth) {
        if (_reader.ReadByte() != 0) return Struct("nullable struct {\n", depth);
        _text += "nullable struct (null)";
    }

    void Struct(std::string_view header, int32_t depth) {
        _text += header;
        Members(depth + 1);
        _text += Indent(depth) + '}';
    }

    void ValueCollection(int32_t depth) {
        const int32_t count = _reader.ReadVarInt();
        if (count < 0) {
            _text += "null (ValueCollection)";
            return;
        }
        const PayloadBudget::Level level(_budget);
        const WireDataType elementType = ReadWireType(_reader);
        _budget.ChargeElements(elementType, count);

        _text += Format("{0}[{1}] [\n", elementType, count);
        for (int32_t index = 0; index < count; ++index) {
            _text += Format("{0}  #{1} = ", Indent(depth), index);
            Value(elementType, depth + 1);
            _text += '\n';
        }
        _text += Indent(depth) + ']';
    }

    void KeyValueCollection(int32_t depth) {
        const int32_t count = _reader.ReadVarInt();
        if (count < 0) {
            _text += "null (KeyValueCollection)";
            return;
        }
        const PayloadBudget::Level level(_budget);
        const WireDataType keyType = ReadWireType(_reader);
        const WireDataType valueType = ReadWireType(_reader);
        _budget.ChargeElements(keyType, count);

        _text += Format("Dict<{0}, {1}>[{2}] {{\n", keyType, valueType, count);
        for (int32_t index = 0; index < count; ++index) {
            _text += Indent(depth + 1);
            Value(keyType, depth + 1);
            _text += " = ";
            Value(valueType, depth + 1);
            _text += '\n';
        }
        _text += Indent(depth) + '}';
    }

    std::string& _text;
    IOReader& _reader;
    PayloadBudget _budget;
};

} // namespace

std::string ToString(std::span<const uint8_t> bytes) {
    std::string text;
    IOReader reader(bytes);
    ToString(text, reader, 0);
    return text;
}

void ToString(std::string& text, IOReader& reader, int32_t depth) {
    ToString(text, reader, depth, ReadWireType(reader));
}

void ToString(std::string& text, IOReader& reader, int32_t depth, WireDataType wireType) {
    Dumper(text, reader).Value(wireType, depth);
}

void ToStringMembers(std::string& text, IOReader& reader, int32_t depth) {
    Dumper(text, reader).Members(depth);
}

} // namespace Vantor::TaggedWireSerializer
