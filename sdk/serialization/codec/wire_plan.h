// The serialized members of a type, packed for the codec's inner loops: a few bytes each, with the header ready to copy
// and the commonest types decided in advance.
#pragma once

#include <cstdint>
#include <vector>

#include "sdk/serialization/type_info.h"

namespace Vantor {

struct WirePlan {
    enum class Shortcut : uint8_t {
        None,
        Bool,
        Int32, // and the enumerations over it
        Int64,
        String,
        WrappedInt64, // a struct of nothing but one such number: a time or a duration
    };

    struct Member {
        /// The wire type and the tag, little-endian.
        uint64_t Header = 0;
        uint8_t HeaderSize = 0;
        Shortcut Form = Shortcut::None;
        WireDataType WireType = WireDataType::Invalid;
        /// Whether it has flags or a version range.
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

    std::vector<Member> Members; // by ascending tag
};

/// The kind that decides a value's bytes: an enumeration is written as its underlying integer.
inline TypeKind WireKindOf(const TypeInfo& type) {
    return type.Kind == TypeKind::Enum ? type.Element->Kind : type.Kind;
}

inline bool IsVersionInRange(const MemberInfo& member, const Nullable<int32_t>& logicVersion) {
    if (!logicVersion) return true;
    const bool hasNoEnd = member.MaxVersion == std::numeric_limits<int32_t>::max();
    return member.MinVersion <= *logicVersion && (hasNoEnd || *logicVersion < member.MaxVersion);
}

} // namespace Vantor
