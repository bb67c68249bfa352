// The serialized members of a type, prepared for the codec's inner loops: packed small, with the commonest types
// decided in advance.
#pragma once

#include <cstdint>
#include <vector>

#include "sdk/serialization/codec/write_program.h"
#include "sdk/serialization/io/byte_encoding.h"
#include "sdk/serialization/type_info.h"

namespace Vantor {

constexpr int32_t AbsentFlag = 0;
constexpr int32_t PresentFlag = 1;

struct WirePlan {
    enum class Shortcut : uint8_t {
        None,
        Bool,
        Int32, // and the enumerations over it
        Int64,
        String,
        WrappedInt64, // a struct of nothing but one such number: a time or a duration
        HeldObject,
        List,
    };

    struct Member {
        Shortcut Form = Shortcut::None;
        WireDataType WireType = WireDataType::Invalid;
        bool IsConditional = false;
        int32_t TagId = 0;
        size_t Offset = 0;
        const TypeInfo* Type = nullptr;
        const MemberInfo* Info = nullptr;
    };

    /// The bytes between the header of a `WrappedInt64` and its number: `VarInt`, tag 1.
    static constexpr uint8_t WrappedHeader[] = {0x02, 0x02};

    explicit WirePlan(const TypeInfo& type);

    /// Null when no member has the tag.
    const Member* Find(int32_t tagId) const;

    std::vector<Member> Members; // for reading, by ascending tag
    WriteProgram Writing;
};

/// The kind that decides a value's bytes: an enumeration is written as its underlying integer.
inline TypeKind WireKindOf(const TypeInfo& type) {
    return type.Kind == TypeKind::Enum ? type.Element->Kind : type.Kind;
}

/// A nullable or a pointer of a class or a struct: a presence flag, then the members.
inline bool IsHeldObject(const TypeInfo& type) {
    return type.IsHolder() && (type.Element->Kind == TypeKind::Class || type.Element->Kind == TypeKind::Struct);
}

/// What a null holder of this wire type is written as: a presence flag of its own, or the null length.
inline int32_t NullFormOf(WireDataType wireType) {
    const bool hasFlagOrCode = wireType == WireDataType::NullableStruct || wireType == WireDataType::AbstractStruct ||
                               IsNullablePrimitiveWireType(wireType);
    return hasFlagOrCode ? AbsentFlag : ByteEncoding::NullLength;
}

/// Whether the member has flags or a version range.
bool IsConditional(const MemberInfo& member);

[[noreturn]] void ThrowNoWireForm(const TypeInfo& type);

inline bool IsVersionInRange(const MemberInfo& member, const Nullable<int32_t>& logicVersion) {
    if (!logicVersion) return true;
    const bool hasNoEnd = member.MaxVersion == std::numeric_limits<int32_t>::max();
    return member.MinVersion <= *logicVersion && (hasNoEnd || *logicVersion < member.MaxVersion);
}

} // namespace Vantor
