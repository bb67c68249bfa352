// The name of a server entity such as a player: its kind in the top 6 bits, above a 58-bit value.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/core/ids/entity_kind.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

struct EntityId {
    static constexpr int KindShift = 58;
    static constexpr uint64_t ValueMask = (uint64_t{1} << KindShift) - 1;

    uint64_t Raw = 0;

    static const EntityId None;

    static constexpr EntityId FromRaw(uint64_t raw) { return {raw}; }
    /// The value must fit in 58 bits, and be zero for the kind `None`.
    static EntityId Create(EntityKind kind, uint64_t value);
    static EntityId CreateRandom(EntityKind kind);

    constexpr EntityKind Kind() const { return EntityKind::FromValue(static_cast<int32_t>(Raw >> KindShift)); }
    constexpr uint64_t Value() const { return Raw & ValueMask; }
    constexpr bool IsOfKind(EntityKind kind) const { return Kind() == kind; }
    /// Whether the kind is registered and not `None`.
    bool IsValid() const;

    /// "Player:0000000003", or "None".
    std::string ToString() const;
    std::pair<std::string, std::string> GetKindValueStrings() const;
    static std::string ValueToString(uint64_t value);

    // Malformed text is a `FormatException`.
    static EntityId ParseFromString(std::string_view text);
    static EntityId ParseFromStringWithKind(EntityKind kind, std::string_view text);
    static uint64_t ParseValue(std::string_view text);

    constexpr int32_t GetHashCode() const { return FoldHashCode(Raw); }
    friend constexpr auto operator<=>(EntityId, EntityId) = default;
};
VANT_DECLARE(EntityId);

inline constexpr EntityId EntityId::None{};

} // namespace Vantor

template <>
struct std::hash<Vantor::EntityId> : Vantor::HashByCode {};
