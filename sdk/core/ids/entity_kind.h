// The kinds of server entity that an `EntityId` can name, their registry, and sets of them.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/hashing/hash_code.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

struct EntityKind {
    /// One more than the largest value.
    static constexpr int32_t MaxValue = 64;
    static const EntityKind None;

    constexpr EntityKind() = default;
    static constexpr EntityKind FromValue(int32_t value) {
        if (value < 0 || value >= MaxValue) ThrowOutOfRange(value);
        return EntityKind(value);
    }
    static EntityKind FromName(std::string_view name);

    constexpr int32_t Value() const { return _value; }
    /// The registered name, or "Invalid#" and the value.
    std::string Name() const;
    std::string ToString() const { return Name(); }

    constexpr int32_t GetHashCode() const { return _value; }
    friend constexpr auto operator<=>(EntityKind, EntityKind) = default;

private:
    constexpr explicit EntityKind(int32_t value) : _value(value) {}
    [[noreturn]] static void ThrowOutOfRange(int32_t value);

    int32_t _value = 0;
};

inline constexpr EntityKind EntityKind::None{};

namespace EntityKindCore {

inline constexpr EntityKind Player = EntityKind::FromValue(1);
inline constexpr EntityKind Session = EntityKind::FromValue(2);
inline constexpr EntityKind Guild = EntityKind::FromValue(3);

} // namespace EntityKindCore

/// The kinds that one party declares, within the half-open range of values set aside for it.
struct EntityKindRange {
    struct Entry {
        std::string Name;
        EntityKind Kind;
    };

    std::string Name;
    int32_t StartIndex = 0;
    int32_t EndIndex = 0;
    std::vector<Entry> Kinds;
};

class EntityKindRegistry {
public:
    /// The kinds of this program.
    static const EntityKindRegistry& Instance();

    /// Overlapping ranges, a kind outside its range and a repeated name or value are `InvalidOperationException`s.
    explicit EntityKindRegistry(std::span<const EntityKindRange> ranges);

    std::optional<EntityKind> TryFromName(std::string_view name) const;
    EntityKind FromName(std::string_view name) const;
    bool IsValid(EntityKind kind) const { return !_names[kind.Value()].empty(); }
    std::string GetName(EntityKind kind) const;
    const std::vector<EntityKind>& AllValues() const { return _kinds; }

private:
    void Add(const EntityKindRange& range, const EntityKindRange::Entry& entry);

    std::array<std::string, EntityKind::MaxValue> _names;
    std::vector<EntityKind> _kinds;
};

struct EntityKindMask {
    uint64_t Mask = 0;

    static const EntityKindMask None;

    static constexpr EntityKindMask FromEntityKind(EntityKind kind) { return {uint64_t{1} << kind.Value()}; }
    static EntityKindMask FromEntityKinds(std::span<const EntityKind> kinds);
    /// Every registered kind but `None`.
    static EntityKindMask All();
    static EntityKindMask Parse(std::span<const std::string_view> names);
    /// Names separated by single spaces.
    static EntityKindMask ParseString(std::string_view text);

    constexpr bool IsEmpty() const { return Mask == 0; }
    constexpr bool IsSet(EntityKind kind) const { return (Mask & FromEntityKind(kind).Mask) != 0; }
    constexpr void Set(EntityKind kind) { Mask |= FromEntityKind(kind).Mask; }
    /// In ascending order.
    std::vector<EntityKind> GetKinds() const;
    std::string ToString() const;

    friend constexpr bool operator==(EntityKindMask, EntityKindMask) = default;
    constexpr EntityKindMask operator~() const { return {~Mask}; }
    constexpr EntityKindMask operator&(EntityKindMask other) const { return {Mask & other.Mask}; }
    constexpr EntityKindMask operator|(EntityKindMask other) const { return {Mask | other.Mask}; }
};
VANT_DECLARE(EntityKindMask);

inline constexpr EntityKindMask EntityKindMask::None{};

} // namespace Vantor

template <>
struct std::hash<Vantor::EntityKind> : Vantor::HashByCode {};
