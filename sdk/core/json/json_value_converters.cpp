// The JSON forms of the built-in types and of the core value types.
#include <algorithm>
#include <charconv>
#include <functional>

#include "sdk/core/ids/entity_id.h"
#include "sdk/core/ids/vant_guid.h"
#include "sdk/core/json/json_contract.h"
#include "sdk/core/math/fixed_vectors.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/parse.h"
#include "sdk/core/text/strings.h"
#include "sdk/core/text/unicode.h"
#include "sdk/core/time/date_time.h"
#include "sdk/core/time/vant_time.h"

namespace Vantor::JsonSerialization {
namespace {

// The cast is unchecked, so T must be the very C++ type that the value's TypeInfo describes.
// FindConverter upholds this by pairing each kind with its type, such as Int32 with int32_t; a
// wrong pair there would read or overwrite memory as something else.
template <class T>
const T& Get(ValueView value) {
    return *static_cast<const T*>(value.Address());
}

template <class T>
T& Edit(ValueRef value) {
    return *static_cast<T*>(value.Address());
}

/// Scalars are read from their text, so that a quoted number, which is all that a dictionary key can be, is a number.
const std::string& ScalarText(const JsonReader& reader, const TypeInfo& type) {
    // The reference returned points into the token list, which is constant and shared by copies of
    // the reader. It therefore stays valid while a reader advances, as long as one of them lives.
    switch (reader.TokenType()) {
        case JsonToken::String:
        case JsonToken::Integer:
        case JsonToken::Float:
        case JsonToken::Boolean: return reader.Text();
        default: ThrowUnexpectedToken(reader, type);
    }
}

// Reports a token of an acceptable kind whose content does not parse. Unexpected kinds of token go
// to ThrowUnexpectedToken instead.
[[noreturn]] void ThrowNotA(const TypeInfo& type, std::string_view text) {
    throw JsonSerializationException(Format("Cannot read {0} from '{1}'.", type.Name, QuotedValue(text)));
}

// The strict counterpart of ScalarText: one kind of token is accepted, with no quoted substitute.
// A mismatch is an InvalidCastException, not the JsonSerializationException of ThrowNotA, which
// matters to callers that tell errors apart.
const std::string& RequireToken(const JsonReader& reader, JsonToken token, const TypeInfo& type) {
    if (reader.TokenType() != token) {
        throw InvalidCastException(Format("Cannot cast a JSON {0} token to {1}.", reader.TokenType(), type.Name));
    }
    return reader.Text();
}

/// A value that is a JSON string, by the functions that make and parse its text.
template <class T, auto ToText, auto Parse>
constexpr JsonConverter TextConverter{
    // std::invoke lets ToText be a member function, such as VantGuid::ToString, as well as a free
    // one, such as ToBase64String.
    [](JsonWriter& writer, ValueView value, const Options&) { writer.WriteString(std::invoke(ToText, Get<T>(value))); },
    [](JsonReader& reader, ValueRef value, const Options&) {
        // The assignment follows the parsing, so a Parse that throws leaves the target as it was.
        Edit<T>(value) = Parse(ScalarText(reader, value.Type()));
    },
};

constexpr JsonConverter BoolConverter{
    [](JsonWriter& writer, ValueView value, const Options&) { writer.WriteBool(Get<bool>(value)); },
    [](JsonReader& reader, ValueRef value, const Options&) {
        const std::string& text = ScalarText(reader, value.Type());
        // Case is ignored because the text may come from a string or a dictionary key: "True" is
        // true, while "1" and the empty text are refused below.
        const bool isTrue = EqualsIgnoreCase(text, "true");
        if (!isTrue && !EqualsIgnoreCase(text, "false")) ThrowNotA(value.Type(), text);
        Edit<bool>(value) = isTrue;
    },
};

// Parses the whole literal straight into the target type, independently of the locale. The range
// check is thus that of Number itself, and no wider type stands in between.
template <class Number>
Number ReadNumber(const JsonReader& reader, const TypeInfo& type) {
    const std::string& text = ScalarText(reader, type);
    const char* const end = text.data() + text.size();
    Number number{};
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    // Both tests are needed. For a uint8_t, "300" sets ec because it is out of range; for an
    // int32_t, "1.5" succeeds with 1 but stops at the point, which only the comparison with the
    // end reveals. An empty text fails by ec.
    if (result.ec != std::errc() || result.ptr != end) ThrowNotA(type, text);
    return number;
}

template <class Number, auto Write>
constexpr JsonConverter NumberConverter{
    [](JsonWriter& writer, ValueView value, const Options&) { (writer.*Write)(Get<Number>(value)); },
    [](JsonReader& reader, ValueRef value, const Options&) {
        // The quoted "NaN" and "Infinity" that RealLiteral writes come back here: ScalarText
        // accepts strings, and from_chars knows both words for floating-point types regardless of
        // case.
        Edit<Number>(value) = ReadNumber<Number>(reader, value.Type());
    },
};

template <class Integer>
constexpr JsonConverter IntegerConverter = NumberConverter<Integer, &JsonWriter::WriteInteger>;

/// Strings and string ids.
constexpr JsonConverter StringConverter{
    [](JsonWriter& writer, ValueView value, const Options&) { writer.WriteString(value.AsText()); },
    [](JsonReader& reader, ValueRef value, const Options&) { value.SetText(ScalarText(reader, value.Type())); },
};

std::string CharToText(char16_t character) {
    return ToUtf8({&character, 1});
}

char16_t ParseChar(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    // A char16_t holds one UTF-16 unit, so the empty text is refused, and so is a character
    // outside the basic plane, which takes a surrogate pair and gives a size of 2.
    if (units.size() != 1) ThrowNotA(TypeOf<char16_t>(), text);
    return units.front();
}

constexpr JsonConverter EnumConverter{
    [](JsonWriter& writer, ValueView value, const Options&) {
        const std::string name = value.ToString();
        // A value without a name is recognised by its text being its own number: if 7 has no name,
        // ToString gives "7" and the JSON gets the integer 7 instead of a string.
        const bool hasName = name != std::to_string(value.AsInteger());
        hasName ? writer.WriteString(name) : writer.WriteInteger(value.AsInteger());
    },
    [](JsonReader& reader, ValueRef value, const Options&) {
        const std::string& text = ScalarText(reader, value.Type());
        // ScalarText passes names and numbers alike, so both forms that Write produces can be
        // read, and names match regardless of case.
        const Nullable<int64_t> number = value.Type().Enum->TryParse(text, /*ignoreCase=*/true);
        if (!number) ThrowNotA(value.Type(), text);
        value.SetInteger(*number);
    },
};

// Write and Read share this choice, so the property name cannot differ between them.
std::string_view NumberProperty(TypeKind kind) {
    return kind == TypeKind::EntityKind ? "Value" : "Id";
}

/// Entity kinds and dynamic enumerations: an object of the number, which is what counts, and the name.
constexpr JsonConverter NumberedConverter{
    [](JsonWriter& writer, ValueView value, const Options&) {
        writer.WriteStartObject();
        writer.WritePropertyName(NumberProperty(value.Kind()));
        writer.WriteInteger(value.AsInteger());
        writer.WritePropertyName("Name");
        writer.WriteString(value.ToString());
        writer.WriteEndObject();
    },
    [](JsonReader& reader, ValueRef value, const Options&) {
        // As the key of a dictionary, a kind is only its name.
        if (value.Kind() == TypeKind::EntityKind && reader.TokenType() == JsonToken::String) {
            // This is also the way in for ReadKey, which hands over each dictionary key as a
            // string token.
            return value.SetInteger(EntityKind::FromName(reader.Text()).Value());
        }
        ReadProperties(reader, value.Type(), [&](const std::string& name) {
            // Other properties, "Name" among them, are declined. A name that contradicts the
            // number therefore has no effect, and an object without the number leaves the target
            // unchanged.
            if (!EqualsIgnoreCase(name, NumberProperty(value.Kind()))) return false;
            value.SetInteger(ReadNumber<int32_t>(reader, value.Type()));
            return true;
        });
    },
};

/// Moves the point of a literal such as "1.5e-3" instead of going through a double, which would round.
std::string WithoutExponent(std::string_view literal) {
    // Bounds the padding with zeros below: without it, a literal of a few characters such as
    // "1e-999999999" would ask for a string of nearly a gigabyte.
    constexpr int32_t MaxExponent = 400; // beyond any double
    const size_t mark = literal.find_first_of("eE");
    if (mark == std::string_view::npos) return std::string(literal);

    // The sign is set aside so that the position of the point counts digits only; it is put back
    // in both results.
    const std::string_view sign = literal.starts_with('-') ? "-" : "";
    std::string digits(literal.substr(sign.size(), mark - sign.size()));
    const int32_t exponent = std::clamp(ParseNumber<int32_t>(literal.substr(mark + 1)), -MaxExponent, MaxExponent);
    // The point's index after the shift. "1.5e-3" has it at 1, so 1 - 3 = -2; without a point, as
    // in "15e2", it counts as standing after the last digit, so 2 + 2 = 4. This must precede the
    // erasing of the point, which loses its place.
    const auto point = static_cast<int32_t>(std::min(digits.find('.'), digits.size())) + exponent;
    std::erase(digits, '.');

    // The number is below one and needs leading zeros: with point -2 and digits "15", two zeros
    // are added and the result is "0.0015".
    if (point <= 0) return Format("{0}0.{1}{2}", sign, std::string(static_cast<size_t>(-point), '0'), digits);
    // Pads so that at least one digit follows the point. "1.5e3" has point 4, so "15" grows to
    // "15000" and becomes "1500.0"; "12.345e1" has point 3 and enough digits already, and becomes
    // "123.45".
    digits.resize(std::max(digits.size(), static_cast<size_t>(point) + 1), '0');
    return Format("{0}{1}", sign, digits.insert(static_cast<size_t>(point), "."));
}

// Written as a real number, read from its literal. Only a Float token is taken, so the integer 2
// and the quoted "2.0" are refused while 2.0 is accepted. JsonWriter keeps to this by ending whole
// reals in ".0".
template <class Fixed>
constexpr JsonConverter FixedPointConverter{
    [](JsonWriter& writer, ValueView value, const Options&) {
        // One.Raw is the scale, so a Raw of half that amount is written as 0.5.
        writer.WriteDouble(static_cast<double>(Get<Fixed>(value).Raw) / static_cast<double>(Fixed::One.Raw));
    },
    [](JsonReader& reader, ValueRef value, const Options&) {
        Edit<Fixed>(value) = Fixed::Parse(WithoutExponent(RequireToken(reader, JsonToken::Float, value.Type())));
    },
};

// Visits the axes in a fixed order, and Z only where the type has it, so one converter serves
// vectors of two and of three components. Vector may be deduced as const, which is how the writing
// side uses it.
template <class Vector>
void ForEachComponent(Vector& vector, const auto& visit) {
    visit("X", vector.X);
    visit("Y", vector.Y);
    if constexpr (requires { vector.Z; }) visit("Z", vector.Z);
}

template <class Vector>
constexpr JsonConverter VectorConverter{
    [](JsonWriter& writer, ValueView value, const Options& options) {
        writer.WriteStartObject();
        ForEachComponent(Get<Vector>(value), [&](std::string_view axis, const auto& component) {
            writer.WritePropertyName(axis);
            Serialize(component, options, writer);
        });
        writer.WriteEndObject();
    },
    [](JsonReader& reader, ValueRef value, const Options& options) {
        ReadProperties(reader, value.Type(), [&](const std::string& name) {
            // The visitor returns nothing, so this flag carries the outcome out: false tells
            // ReadProperties that the name is no axis. A component missing from the JSON keeps its
            // value.
            bool wasRead = false;
            ForEachComponent(Edit<Vector>(value), [&](std::string_view axis, auto& component) {
                if (!EqualsIgnoreCase(name, axis)) return;
                ReadValue(reader, ValueRef::Of(component), options);
                wasRead = true;
            });
            return wasRead;
        });
    },
};

// There is no function for reading, and Read turns its absence into a NotImplementedException.
// Each half is padded to 16 hexadecimal digits: High 1 and Low 255 give
// "0000000000000001-00000000000000FF".
constexpr JsonConverter UInt128Converter{
    [](JsonWriter& writer, ValueView value, const Options&) {
        writer.WriteString(Format("{0:X16}-{1:X16}", Get<UInt128>(value).High, Get<UInt128>(value).Low));
    },
};

// Writes an array of the names of the kinds in the mask; a mask without kinds gives an empty
// array.
constexpr JsonConverter EntityKindMaskConverter{
    [](JsonWriter& writer, ValueView value, const Options&) {
        writer.WriteStartArray();
        for (const EntityKind kind : Get<EntityKindMask>(value).GetKinds()) writer.WriteString(kind.Name());
        writer.WriteEndArray();
    },
    [](JsonReader&, ValueRef, const Options&) {
        throw NotImplementedException("Parsing EntityKindMask from JSON not supported");
    },
};

VantTime ParseTime(std::string_view text) {
    return VantTime::FromDateTime(ParseJsonDateTime(text));
}

// These types share their kind with other structs and classes, so they are told apart by their C++
// type. The result is null for the rest.
const JsonConverter* FindCoreStructConverter(const std::type_info& type) {
    if (type == typeid(EntityId)) return &TextConverter<EntityId, &EntityId::ToString, &EntityId::ParseFromString>;
    if (type == typeid(EntityKindMask)) return &EntityKindMaskConverter;
    if (type == typeid(VantTime)) return &TextConverter<VantTime, &VantTime::ToISO8601, &ParseTime>;
    if (type == typeid(VantDuration)) {
        return &TextConverter<VantDuration, &VantDuration::ToJsonString, &VantDuration::ParseExactFromJson>;
    }
    return nullptr;
}

} // namespace

// The converter for a type, or null if the value is to be handled by its structure, as a
// reference, sequence, dictionary or object. ValueWriter and Read both ask here, so a new case
// changes both directions. The converters are constants of static lifetime, and callers own
// nothing.
const JsonConverter* FindConverter(const TypeInfo& type) {
    switch (type.Kind) {
        case TypeKind::Bool: return &BoolConverter;
        case TypeKind::Int8: return &IntegerConverter<int8_t>;
        case TypeKind::UInt8: return &IntegerConverter<uint8_t>;
        case TypeKind::Int16: return &IntegerConverter<int16_t>;
        case TypeKind::UInt16: return &IntegerConverter<uint16_t>;
        case TypeKind::Int32: return &IntegerConverter<int32_t>;
        case TypeKind::UInt32: return &IntegerConverter<uint32_t>;
        case TypeKind::Int64: return &IntegerConverter<int64_t>;
        // Unsigned 64-bit values go through WriteUnsigned, since those above 9223372036854775807
        // do not fit a signed integer.
        case TypeKind::UInt64: return &NumberConverter<uint64_t, &JsonWriter::WriteUnsigned>;
        case TypeKind::UInt128: return &UInt128Converter;
        case TypeKind::Float: return &NumberConverter<float, &JsonWriter::WriteFloat>;
        case TypeKind::Double: return &NumberConverter<double, &JsonWriter::WriteDouble>;
        case TypeKind::F32: return &FixedPointConverter<F32>;
        case TypeKind::F32Vec2: return &VectorConverter<F32Vec2>;
        case TypeKind::F32Vec3: return &VectorConverter<F32Vec3>;
        case TypeKind::F64: return &FixedPointConverter<F64>;
        case TypeKind::F64Vec2: return &VectorConverter<F64Vec2>;
        case TypeKind::F64Vec3: return &VectorConverter<F64Vec3>;
        case TypeKind::Char: return &TextConverter<char16_t, &CharToText, &ParseChar>;
        case TypeKind::String:
        case TypeKind::StringId: return &StringConverter;
        case TypeKind::Bytes: return &TextConverter<std::vector<uint8_t>, &ToBase64String, &FromBase64String>;
        case TypeKind::VantGuid: return &TextConverter<VantGuid, &VantGuid::ToString, &VantGuid::Parse>;
        case TypeKind::Enum: return &EnumConverter;
        case TypeKind::EntityKind:
        case TypeKind::DynamicEnum: return &NumberedConverter;
        default: break;
    }
    // Kinds without a case that are not objects either, such as sequences, end here, before
    // CppType is dereferenced.
    if (!type.IsObject()) return nullptr;
    const JsonConverter* converter = FindCoreStructConverter(*type.CppType);
    // A core type's own converter takes precedence over one attached to the type as an attribute.
    return converter ? converter : type.FindAttribute<JsonConverter>();
}

} // namespace Vantor::JsonSerialization

namespace Vantor {

DateTime ParseJsonDateTime(std::string_view text) {
    // Failure arrives as an empty optional and leaves as a FormatException, not as one of the JSON
    // exceptions.
    const std::optional<DateTime> dateTime = DateTime::TryParseISO8601(text);
    if (!dateTime) throw FormatException(Format("'{0}' is not a date and time.", QuotedValue(text)));
    return *dateTime;
}

// The stricter alternative to EnumConverter, for use as an attribute: it writes ToString as a
// string even for a value without a name, and refuses a number token when reading. Being
// constinit, it is ready before any dynamic initialization that might refer to it.
constinit const JsonConverter EnumStringConverter{
    [](JsonWriter& writer, ValueView value, const JsonSerialization::Options&) {
        writer.WriteString(value.ToString());
    },
    [](JsonReader& reader, ValueRef value, const JsonSerialization::Options&) {
        const std::string& name = JsonSerialization::RequireToken(reader, JsonToken::String, value.Type());
        value.SetInteger(value.Type().Enum->Parse(name));
    },
};

} // namespace Vantor
