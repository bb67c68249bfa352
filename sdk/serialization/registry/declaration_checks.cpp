#include "sdk/serialization/registry/declaration_checks.h"

#include <algorithm>
#include <set>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/type_list.h"

namespace Vantor {
namespace {

template <class... Args>
[[noreturn]] void Reject(std::string_view message, const Args&... arguments) {
    throw InvalidOperationException(Format(message, arguments...));
}

void CheckTypeCode(const TypeInfo& type) {
    if (!type.DeclaresTypeCode) return;

    if (type.Bases.empty()) {
        Reject(
            "{0} has an ISerializableTypeCodeProvider-implementing attribute (TypeCode) but does not derive from a "
            "type with VantSerializableAttribute",
            type.Name);
    }
    if (type.IsAbstract()) {
        Reject("Abstract type {0} specifies TypeCode -- TypeCodes are only allowed on non-abstract classes", type.Name);
    }
    if (type.TypeCode <= 0) {
        Reject("Type code of a derived class must be positive, but {0} has type code {1}", type.Name, type.TypeCode);
    }
}

void CheckMembers(const TypeInfo& type) {
    std::set<int32_t> tags;
    std::set<std::string_view> names;
    for (const MemberInfo* member : type.SerializedMembers) {
        if (member->Type->WireType == WireDataType::Invalid) {
            Reject(
                "Cannot register type {0} for Serialization. The type is not a known built-in, [VantSerializable] or "
                "custom serializeable (VantMessage, ModelAction etc.).",
                member->Type->Name);
        }
        if (!tags.insert(member->TagId).second) {
            throw DuplicateKeyException(Format("Type {0} has two members with the tag {1}", type.Name, member->TagId));
        }
        if (!names.insert(member->Name).second) {
            throw DuplicateKeyException(Format("Type {0} has two members named {1}", type.Name, member->Name));
        }
    }
}

/// Whether the member stays clear of the tags that `owner`, a type of its hierarchy, blocks or keeps for itself.
void CheckTag(const TypeInfo& type, const MemberInfo& member, const TypeInfo& owner) {
    if (std::ranges::count(owner.BlockedTags, member.TagId) > 0) {
        Reject("Type {0} member {1} uses blocked tag #{2}", type.Name, member.Name, member.TagId);
    }
    if (member.DeclaringType == &owner) return;

    for (const auto [start, end] : owner.ReservedTags) {
        if (member.TagId < start || member.TagId >= end) continue;
        Reject("{0}.{1} conflicts with {2} reserved tag #{3}", member.DeclaringType->Name, member.Name, owner.Name,
               member.TagId);
    }
}

} // namespace

void CheckDeclaration(const TypeInfo& type, bool isPublic) {
    CheckTypeCode(type);
    CheckMembers(type);
    for (const TypeInfo* owner : type.Hierarchy()) {
        for (const MemberInfo* member : type.SerializedMembers) CheckTag(type, *member, *owner);
    }

    if (isPublic && type.FindAttribute<InternalToOneSide>()) {
        Reject(
            "Internal message {0} may not be in SharedNamespaces or refered by a shared message, action or model. "
            "Internal messages are client or server specific, and are not allowed in shared code.",
            type.Name);
    }
    if (type.SerializedMembers.empty() && !type.IsAbstract() && !type.AllowsNoMembers) {
        Reject(
            "Type {0} has no serialized members. This is most likely an error. Define members by annotating fields or "
            "properties with [VantMember], or use VantSerializableFlags.ImplicitMembers in [VantSerializable()] "
            "arguments. If empty class is desired, you may enable it with "
            "[VantSerializable(VantSerializableFlags.AllowNoMembers)].",
            type.Name);
    }
}

} // namespace Vantor
