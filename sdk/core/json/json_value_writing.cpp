// Writes a described value as JSON.
#include "sdk/core/json/json_contract.h"
#include "sdk/serialization/tagged_wire_serializer.h"

namespace Vantor::JsonSerialization {
namespace {

bool NamesEveryObject(const Options& options) {
    return options.TypeNameHandling == TypeNameHandling::Objects || options.TypeNameHandling == TypeNameHandling::All;
}

bool NamesEveryArray(const Options& options) {
    return options.TypeNameHandling == TypeNameHandling::Arrays || options.TypeNameHandling == TypeNameHandling::All;
}

// The type against which WriteObject compares an object's actual type. A pointer to a config item
// counts as the item's type, so an item of exactly that type needs no name under `Auto`.
const TypeInfo& DeclaredType(const TypeInfo& type) {
    const TypeInfo& unwrapped = type.Unwrapped();
    return unwrapped.Kind == TypeKind::ConfigItemPointer ? *unwrapped.Element : unwrapped;
}

// The text of a key as a property name, which JSON requires to be a string. A null key becomes the
// empty name, and a reference gives its config key.
std::string KeyText(ValueView key) {
    if (key.IsNull()) return {};
    return key.Type().IsReference() ? key.ConfigKey().ToString() : key.Unwrap().ToString();
}

// Walks the value recursively, one writer per level, all appending to the same JsonWriter. The
// depth is the only state that differs between them.
class ValueWriter {
public:
    explicit ValueWriter(JsonWriter& writer, int32_t depth = 0) : _writer(writer), _depth(depth) {
        // Depth equal to the limit still passes. A value that contains itself ends in this
        // exception and not in an exhausted stack; what was written before it remains in the
        // JsonWriter.
        if (depth > TaggedWireSerializer::MaxNestingDepth) {
            throw JsonSerializationException("The value is nested too deeply for JSON, or contains itself.");
        }
    }

    void Write(ValueView wrapped, const Options& options, const JsonConverter* converter = nullptr) const {
        // Null is handled before unwrapping, so converters and the functions below see a value
        // that is present.
        if (wrapped.IsNull()) return _writer.WriteNull();

        const ValueView value = wrapped.Unwrap();
        const TypeInfo& type = value.Type();
        // The order matters: a member's converter comes before the reference check, and that
        // before the type's converter, so a config item written as a key is not expanded.
        if (converter) return converter->Write(_writer, value, options);
        if (type.Kind == TypeKind::VantRef || IsWrittenAsConfigKey(type, options)) {
            const AnyConfigKey key = value.ConfigKey();
            // The key is itself a described value, so it is written by its own type, as a string
            // or a number for example.
            return Write({*key.Type(), key.Address()}, options);
        }
        if (const JsonConverter* ofType = FindConverter(type)) return ofType->Write(_writer, value, options);
        if (type.IsSequence()) return WriteSequence(value, options);
        if (type.IsDictionary()) return WriteDictionary(value, options);
        // The wrapped type is passed on because unwrapping leaves the actual type, and `Auto`
        // needs both to see whether they differ.
        WriteObject(value, DeclaredType(wrapped.Type()), options);
    }

private:
    ValueWriter Nested() const { return ValueWriter(_writer, _depth + 1); }

    void StartObject(const TypeInfo& type, bool withTypeName) const {
        _writer.WriteStartObject();
        if (!withTypeName) return;
        _writer.WritePropertyName(TypeProperty);
        _writer.WriteString(type.QualifiedName);
    }

    void WriteSequence(ValueView sequence, const Options& options) const {
        // An array has no room for a property, so naming it takes an object around it: the type
        // name, then the elements under ValuesProperty. ReadSequence undoes this.
        if (NamesEveryArray(options)) {
            StartObject(sequence.Type(), true);
            _writer.WritePropertyName(ValuesProperty);
        }
        _writer.WriteStartArray();
        sequence.ForEachElement([&](ValueView element) { Nested().Write(element, options); });
        _writer.WriteEndArray();
        if (NamesEveryArray(options)) _writer.WriteEndObject();
    }

    void WriteDictionary(ValueView dictionary, const Options& options) const {
        // Under `Objects` a dictionary stays unnamed, so that its consumers find nothing but entries in it.
        StartObject(dictionary.Type(), options.TypeNameHandling == TypeNameHandling::All);
        dictionary.ForEachEntry([&](ValueView key, ValueView value) {
            _writer.WritePropertyName(KeyText(key));
            Nested().Write(value, options);
        });
        _writer.WriteEndObject();
    }

    void WriteObject(ValueView object, const TypeInfo& declaredType, const Options& options) const {
        // An object of a derived type held as its base is named, as reading would otherwise create
        // the base; one of exactly the declared type is not.
        const bool needsName = options.TypeNameHandling == TypeNameHandling::Auto && object.Type() != declaredType;
        StartObject(object.Type(), needsName || NamesEveryObject(options));
        for (const JsonMember& member : SelectMembers(object.Type(), options)) {
            _writer.WritePropertyName(member.Info->Name);
            object.VisitMember(*member.Info, [&](ValueView value) { WriteMember(member, value); });
        }
        _writer.WriteEndObject();
    }

    void WriteMember(const JsonMember& member, ValueView value) const {
        // The value of a sensitive member stays out of the JSON whatever its type or converter;
        // only whether it is null shows. Both results are strings, so null appears as "null" in
        // quotes.
        if (member.Info->Has(MemberMarks::Sensitive)) return _writer.WriteString(value.IsNull() ? "null" : "XXX");
        if (member.WritesNullAsEmpty && value.IsNull()) {
            // The brackets must fit the collection: "{}" for a dictionary and "[]" for a sequence.
            return _writer.WriteRawValue(value.Type().Unwrapped().IsDictionary() ? "{}" : "[]");
        }
        // The member's options replace those of the object for everything below it.
        Nested().Write(value, member.ValueOptions, member.Info->FindAttribute<JsonConverter>());
    }

    JsonWriter& _writer;
    int32_t _depth;
};

} // namespace

void WriteValue(JsonWriter& writer, ValueView value, const Options& options) {
    ValueWriter(writer).Write(value, options);
}

} // namespace Vantor::JsonSerialization
