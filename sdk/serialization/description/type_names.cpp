/*
 * Spells a type's protocol name by recursion over its description. A holder that the protocol does
 * not know is replaced by its element; any other type gives its namespace if asked for, its short
 * name and its arguments in angle brackets. Only short names, namespaces and links to other types
 * are read, so this works before the Name of those types has been set.
 */
#include "sdk/serialization/description/type_names.h"

#include "sdk/serialization/describe.h"

namespace Vantor {
namespace {

// String and Bytes are the built-in kinds that do not count as value types, so a nullable of
// either is spelled as its element alone.
bool IsValueType(const TypeInfo& type) {
    if (type.IsBuiltin()) return type.Kind != TypeKind::String && type.Kind != TypeKind::Bytes;
    return type.Kind == TypeKind::Enum || type.Kind == TypeKind::Struct;
}

std::vector<const TypeInfo*> ArgumentsOf(const TypeInfo& type) {
    if (type.IsDictionary()) return {type.Key, type.Element};
    if (type.IsSequence() || type.IsHolder() || type.IsReference()) return {type.Element};
    return type.Arguments;
}

} // namespace

bool IsNamedAfterElement(const TypeInfo& type) {
    if (type.Kind == TypeKind::ConfigItemPointer) return true;
    return (type.Kind == TypeKind::Nullable || type.Kind == TypeKind::Pointer) && !IsValueType(*type.Element);
}

std::string SpellTypeName(const TypeInfo& type, NameForm form, std::string_view collectionName) {
    // The holder leaves no trace in the name, so the collection name applies to the element
    // instead. Further down it is not passed on: it concerns just the outermost collection.
    if (IsNamedAfterElement(type)) return SpellTypeName(*type.Element, form, collectionName);
    if (collectionName == "[]" && type.IsSequence()) return SpellTypeName(*type.Element, form) + "[]";

    std::string_view name = type.SimpleName;
    std::string_view typeNamespace = type.Namespace;
    if (type.Kind == TypeKind::Pointer) {
        // A pointer to a value type reads like a nullable: for Int32 the qualified form is
        // `System.Nullable<System.Int32>`.
        name = "Nullable";
        typeNamespace = "System";
    } else if (!collectionName.empty() && (type.IsSequence() || type.IsDictionary())) {
        name = collectionName;
        typeNamespace = Detail::CollectionsNamespace;
    }

    std::string text;
    if (form == NameForm::Qualified && !typeNamespace.empty()) text.append(typeNamespace).append(".");
    text += name;

    const std::vector<const TypeInfo*> arguments = ArgumentsOf(type);
    for (size_t index = 0; index < arguments.size(); ++index) {
        // Arguments are separated by a comma without a space, as in `<Int32,String>`.
        text += index == 0 ? '<' : ',';
        text += SpellTypeName(*arguments[index], form);
    }
    if (!arguments.empty()) text += '>';
    return text;
}

} // namespace Vantor
