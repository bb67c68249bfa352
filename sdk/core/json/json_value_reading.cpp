// Reads a described value from JSON. The reader has bounded the nesting already.
#include <algorithm>

#include "sdk/core/json/json_contract.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/unicode.h"
#include "sdk/serialization/type_registry.h"

namespace Vantor::JsonSerialization {
namespace {

// Declared ahead because the functions below call it for their parts, and it calls them in turn.
// Like ReadValue, it starts on a value's first token and must end on its last, which the loops
// here rely on.
void Read(JsonReader& reader, ValueRef target, const Options& options, const JsonConverter* converter = nullptr);

/// Texts, collections and classes that were declared without `Nullable` take null as empty; numbers and structs do not.
bool AcceptsNull(const TypeInfo& type) {
    // These two are let through first, since the rule below turns away built-in kinds.
    if (type.Kind == TypeKind::String || type.Kind == TypeKind::Bytes) return true;
    return !type.IsBuiltin() && type.Kind != TypeKind::Enum && type.Kind != TypeKind::Struct;
}

/// The type that the object at the reader names anywhere among its properties, else the declared one.
const TypeInfo& TypeToCreate(JsonReader lookAhead, const TypeInfo& declared, const Options& options) {
    // The reader is taken by value, so the search moves a copy and the caller's cursor stays on
    // StartObject, ready for the members to be read.
    if (options.TypeNameHandling == TypeNameHandling::None || lookAhead.TokenType() != JsonToken::StartObject) {
        return declared;
    }
    std::string typeName = declared.QualifiedName;
    ReadProperties(lookAhead, declared, [&](const std::string& name) {
        // Returning false even for a match lets the search go on to the end, so the property need
        // not come first; if it is repeated, the last one counts.
        if (name == TypeProperty) typeName = lookAhead.Text();
        return false;
    });
    if (typeName == declared.QualifiedName) return declared;

    // Outside input chooses here, so it may choose only among the registered types below the declared one.
    const TypeInfo* named = VantSerializerTypeRegistry::Instance().TryGetTypeSpec(typeName);
    if (!named || !named->IsA(declared)) {
        throw JsonSerializationException(Format("The type '{0}' is not a known {1}.", typeName, declared.Name));
    }
    return *named;
}

// Fills a Nullable or another holder and returns the value inside. Only an object held by
// something other than a Nullable can take a type named in the JSON.
ValueRef EmplaceIn(ValueRef holder, const JsonReader& reader, const Options& options) {
    const TypeInfo& element = *holder.Type().Element;
    if (holder.Kind() == TypeKind::Nullable || !element.IsObject()) return holder.Emplace();

    const TypeInfo& type = TypeToCreate(reader, element, options);
    // Reached when the declared type is abstract and the JSON names no concrete one, or when the
    // named type cannot be constructed itself.
    if (!type.Construct || type.IsAbstract()) {
        throw JsonSerializationException(Format("Cannot create a {0} without the name of a concrete type.", type.Name));
    }
    return holder.Emplace(type);
}

void ReadReference(JsonReader& reader, ValueRef reference, const Options& options) {
    const TypeInfo& type = reference.Type();
    // A config item pointer can be restored only from a key. If the options would have the item
    // written with its members, the JSON holds an object that nothing here could own.
    if (type.Kind == TypeKind::ConfigItemPointer && !IsWrittenAsConfigKey(*type.Element, options)) {
        throw JsonSerializationException(Format("A {0} written by value would have no owner.", type.Element->Name));
    }
    // The key is read into a temporary box of the key's own type. AnyConfigKey is given the
    // address inside it, so the box must outlive the call to SetReference.
    BoxedValue key(*type.Key);
    Read(reader, key.Ref(), options);
    reference.SetReference(AnyConfigKey(key.Type(), key.View().Address()), options.GameConfigDataResolver);
}

void ReadElements(JsonReader& reader, ValueRef sequence, const Options& options) {
    if (reader.TokenType() != JsonToken::StartArray) ThrowUnexpectedToken(reader, sequence.Type());
    // The old elements go first, so the JSON replaces a sequence and does not append to it.
    sequence.Reset();
    // Each Read ends on the last token of its element, so one MustRead reaches the next element or
    // EndArray. An empty array ends the loop at once.
    for (reader.MustRead(); reader.TokenType() != JsonToken::EndArray; reader.MustRead()) {
        sequence.AddElement([&](ValueRef element) { Read(reader, element, options); });
    }
}

// Accepts a plain array, or the object that WriteSequence puts around it when arrays carry their
// type name.
void ReadSequence(JsonReader& reader, ValueRef sequence, const Options& options) {
    if (reader.TokenType() != JsonToken::StartObject) return ReadElements(reader, sequence, options);

    bool hasElements = false;
    ReadProperties(reader, sequence.Type(), [&](const std::string& name) {
        if (name != ValuesProperty) return false;
        ReadElements(reader, sequence, options);
        return hasElements = true;
    });
    if (!hasElements) throw JsonSerializationException(Format("Cannot read {0} from an object.", sequence.Type().Name));
}

// Turns a property name back into a key by quoting it as JSON and reading that string like any
// value. Quoting restores the escapes, and ScalarText lets the name "42" become the integer 42.
void ReadKey(std::string_view name, ValueRef key, const Options& options) {
    JsonWriter quoted;
    quoted.WriteString(name);
    JsonReader reader(quoted.Text());
    reader.MustRead();
    Read(reader, key, options);
}

void ReadDictionary(JsonReader& reader, ValueRef dictionary, const Options& options) {
    dictionary.Reset();
    ReadProperties(reader, dictionary.Type(), [&](const std::string& name) {
        // The type name is not an entry. With `None` it has no special meaning, and a key of that
        // text is kept like the others.
        if (name == TypeProperty && options.TypeNameHandling != TypeNameHandling::None) return false;
        dictionary.AddEntry([&](ValueRef key) { ReadKey(name, key, options); },
                            [&](ValueRef value) { Read(reader, value, options); });
        return true;
    });
}

/// The member of exactly that name wins over one that differs in case.
const JsonMember* FindMember(const std::vector<JsonMember>& members, std::string_view name) {
    auto found = std::ranges::find(members, name, [](const JsonMember& member) { return member.Info->Name; });
    if (found == members.end()) {
        found = std::ranges::find_if(
            members, [&](const JsonMember& member) { return EqualsIgnoreCase(member.Info->Name, name); });
    }
    return found == members.end() ? nullptr : &*found;
}

void ReadObject(JsonReader& reader, ValueRef object, const Options& options) {
    const std::vector<JsonMember> members = SelectMembers(object.Type(), options);
    ReadProperties(reader, object.Type(), [&](const std::string& name) {
        const JsonMember* member = FindMember(members, name);
        // Unknown names and members that cannot be written are declined, so JSON with additional
        // properties can still be read.
        if (!member || !member->Info->IsWritable()) return false;
        object.EditMember(*member->Info, [&](ValueRef value) {
            // The member brings its own options, which may differ from the object's, and its
            // converter attribute, which takes precedence over that of its type.
            Read(reader, value, member->ValueOptions, member->Info->FindAttribute<JsonConverter>());
        });
        return true;
    });
}

void Read(JsonReader& reader, ValueRef target, const Options& options, const JsonConverter* converter) {
    const TypeInfo& type = target.Type();
    // Null is settled before holders and converters, so an empty holder creates nothing and a
    // converter is not called with a null token.
    if (reader.TokenType() == JsonToken::Null) {
        if (!AcceptsNull(type)) ThrowUnexpectedToken(reader, type);
        return target.Reset();
    }
    // Unwraps one holder and starts again with the value inside, keeping the member's converter,
    // which is meant for the innermost value.
    if (type.IsHolder()) return Read(reader, EmplaceIn(target, reader, options), options, converter);

    if (!converter) converter = FindConverter(type);
    if (converter) {
        if (!converter->Read) throw NotImplementedException(Format("Parsing {0} from JSON not supported", type.Name));
        return converter->Read(reader, target, options);
    }
    if (type.IsReference()) return ReadReference(reader, target, options);
    if (type.IsSequence()) return ReadSequence(reader, target, options);
    if (type.IsDictionary()) return ReadDictionary(reader, target, options);
    ReadObject(reader, target, options);
}

} // namespace

void ReadValue(JsonReader& reader, ValueRef target, const Options& options) {
    Read(reader, target, options);
}

} // namespace Vantor::JsonSerialization
