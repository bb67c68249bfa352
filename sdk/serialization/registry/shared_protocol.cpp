#include "sdk/serialization/registry/shared_protocol.h"

#include <algorithm>

#include "sdk/core/text/collation.h"
#include "sdk/core/text/unicode.h"
#include "sdk/serialization/describe.h"
#include "sdk/serialization/description/type_names.h"

namespace Vantor {
namespace {

// The server computes the same hash.
constexpr uint32_t StringFactor = 18471;
constexpr uint32_t TypeCodeFactor = 117;
constexpr uint32_t MemberFactor = 17;
constexpr uint32_t TypeFactor = 13;

bool IsDeclaredShared(const TypeInfo& type, std::span<const std::string> sharedNamespaces) {
    // Containers and generic types are shared only where something shared uses them.
    const bool isDeclared = type.Kind >= TypeKind::Enum && type.Kind <= TypeKind::Abstract && type.Arguments.empty();
    const auto holdsType = [&](std::string_view prefix) { return type.Namespace.starts_with(prefix); };
    return isDeclared && (holdsType(Detail::CoreNamespace) || std::ranges::any_of(sharedNamespaces, holdsType));
}

uint32_t TypeHash(const TypeInfo& type, std::string_view name) {
    uint32_t hash = SharedProtocol::StringHash(name) + static_cast<uint32_t>(type.TypeCode) * TypeCodeFactor;
    for (const MemberInfo* member : type.SerializedMembers) {
        hash = SharedProtocol::StringHash(member->Name) + hash * MemberFactor +
               SharedProtocol::StringHash(member->TypeName()) + static_cast<uint32_t>(member->TagId);
    }
    return hash;
}

} // namespace

SharedProtocol::SharedProtocol(std::span<const TypeInfo* const> types, std::span<const std::string> sharedNamespaces) {
    for (const TypeInfo* type : types) {
        if (IsDeclaredShared(*type, sharedNamespaces)) Add(*type);
    }
}

void SharedProtocol::Add(const TypeInfo& type, std::string_view collectionName) {
    if (type.IsBuiltin() || type.Kind == TypeKind::Record) return;
    // Every circle passes through an object; a collection may come again under another name.
    if (!_types.insert(&type).second && type.IsObject()) return;
    if (IsNamedAfterElement(type)) return Add(*type.Element, collectionName);

    const bool isNullableBuiltin = type.IsHolder() && type.Element->IsBuiltin();
    if (!isNullableBuiltin) {
        _entries.emplace(SpellTypeName(type, NameForm::Qualified, collectionName),
                         TypeHash(type, SpellTypeName(type, NameForm::Plain, collectionName)));
    }

    if (type.Key) Add(*type.Key);
    if (type.Element && type.Kind != TypeKind::VantRef) Add(*type.Element);
    for (const TypeInfo* argument : type.Arguments) Add(*argument);
    for (const TypeInfo::BaseInfo& base : type.Bases) Add(*base.Type);
    for (const MemberInfo* member : type.SerializedMembers) Add(*member->Type, member->CollectionName);
}

uint32_t SharedProtocol::Hash() const {
    std::vector<std::pair<std::string_view, uint32_t>> entries(_entries.begin(), _entries.end());
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return CompareLinguistic(a.first, b.first) < 0; });

    uint32_t hash = 0;
    for (const auto& [name, typeHash] : entries) hash = hash * TypeFactor + typeHash;
    return hash;
}

uint32_t SharedProtocol::StringHash(std::string_view text) {
    uint32_t hash = 0;
    for (const char16_t unit : ToUtf16(text)) hash = hash * StringFactor + unit;
    return hash;
}

} // namespace Vantor
