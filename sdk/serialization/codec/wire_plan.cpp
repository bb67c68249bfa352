/*
 * Prepares a type for the codec by building a compact member table for reading and compiling the
 * write program. The constructor classifies each member once, and Find then looks members up by
 * tag. Both forms keep pointers into the type description, which must outlive the plan.
 */
#include "sdk/serialization/codec/wire_plan.h"

#include <algorithm>

#include "sdk/core/exceptions.h"

namespace Vantor {
namespace {

bool IsStoredPlainly(const MemberInfo& member) {
    return !member.IsProperty() && !member.OnDeserializationFailure;
}

// The bytes before the number are the constant WrappedHeader, so the sole member must have tag 1
// and can't be conditional.
bool IsWrappedInt64(const TypeInfo& type) {
    if (type.Size != sizeof(int64_t) || type.SerializedMembers.size() != 1 || !type.OnDeserialized.empty())
        return false;
    const MemberInfo& only = *type.SerializedMembers.front();
    return only.TagId == 1 && only.Type->Kind == TypeKind::Int64 && IsStoredPlainly(only) && !IsConditional(only);
}

WirePlan::Shortcut ShortcutFor(const MemberInfo& member) {
    using enum WirePlan::Shortcut;
    if (!IsStoredPlainly(member)) return None;

    switch (WireKindOf(*member.Type)) {
        case TypeKind::Bool: return Bool;
        case TypeKind::Int32: return Int32;
        case TypeKind::Int64: return Int64;
        case TypeKind::String: return String;
        case TypeKind::Struct: return IsWrappedInt64(*member.Type) ? WrappedInt64 : None;
        case TypeKind::List: return List;
        // A nullable struct becomes HeldObject, but a nullable integer gets None.
        default: return IsHeldObject(*member.Type) ? HeldObject : None;
    }
}

} // namespace

bool IsConditional(const MemberInfo& member) {
    // The defaults of MemberInfo define what counts as unconditional.
    const MemberInfo plain;
    return member.Flags != plain.Flags || member.MinVersion != plain.MinVersion ||
           member.MaxVersion != plain.MaxVersion;
}

void ThrowNoWireForm(const TypeInfo& type) {
    throw NotImplementedException("Unable to resolve WireType for " + type.Name);
}

WirePlan::WirePlan(const TypeInfo& type) : Writing(CompileWriteProgram(type)) {
    Members.reserve(type.SerializedMembers.size());
    // Nothing is sorted here: SerializedMembers must already ascend by TagId for the binary search
    // in Find.
    for (const MemberInfo* member : type.SerializedMembers) {
        Members.push_back({.Form = ShortcutFor(*member),
                           .WireType = member->Type->WireType,
                           .IsConditional = IsConditional(*member),
                           .TagId = member->TagId,
                           .Offset = member->Offset,
                           .Type = member->Type,
                           .Info = member});
    }
}

const WirePlan::Member* WirePlan::Find(int32_t tagId) const {
    const auto found = std::ranges::lower_bound(Members, tagId, {}, &Member::TagId);
    // With tags 1, 3 and 7, searching for 4 lands on 7, so equality must be checked.
    return found != Members.end() && found->TagId == tagId ? &*found : nullptr;
}

} // namespace Vantor
