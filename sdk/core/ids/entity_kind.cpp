#include "sdk/core/ids/entity_kind.h"

#include <algorithm>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

std::vector<EntityKindRange> DeclaredRanges() {
    using namespace EntityKindCore;
    return {
        {"EntityKindCore", 1, 10, {{"Player", Player}, {"Session", Session}, {"Guild", Guild}}},
        {"EntityKindGame", 40, 50, {}},
    };
}

void CheckDisjoint(const EntityKindRange& a, const EntityKindRange& b) {
    if (std::max(a.StartIndex, b.StartIndex) >= std::min(a.EndIndex, b.EndIndex)) return;
    throw InvalidOperationException(
        Format("Ranges for EntityKind registries {0} ({1}..{2}) and {3} ({4}..{5}) overlap!", a.Name, a.StartIndex,
               a.EndIndex, b.Name, b.StartIndex, b.EndIndex));
}

} // namespace

VANT_RECORD(EntityKindMask, "Vantor.Core",
    Field(Mask, NotPrinted));

EntityKind EntityKind::FromName(std::string_view name) {
    return EntityKindRegistry::Instance().FromName(name);
}

std::string EntityKind::Name() const {
    return EntityKindRegistry::Instance().GetName(*this);
}

void EntityKind::ThrowOutOfRange(int32_t value) {
    throw ArgumentOutOfRangeException(Format("Invalid EntityKind value {0}", value), "value");
}

const EntityKindRegistry& EntityKindRegistry::Instance() {
    static const EntityKindRegistry registry(DeclaredRanges());
    return registry;
}

EntityKindRegistry::EntityKindRegistry(std::span<const EntityKindRange> ranges) {
    // `None` belongs to no range, yet has a name that prints and parses.
    _names[EntityKind::None.Value()] = "None";
    _kinds.push_back(EntityKind::None);

    for (size_t index = 0; index < ranges.size(); ++index) {
        for (const EntityKindRange& earlier : ranges.first(index)) CheckDisjoint(ranges[index], earlier);
        for (const EntityKindRange::Entry& entry : ranges[index].Kinds) Add(ranges[index], entry);
    }
}

void EntityKindRegistry::Add(const EntityKindRange& range, const EntityKindRange::Entry& entry) {
    const int32_t value = entry.Kind.Value();
    if (value < range.StartIndex || value >= range.EndIndex) {
        throw InvalidOperationException(Format("{0}.{1} value ({2}) is out of range ({3}..{4})", range.Name, entry.Name,
                                               value, range.StartIndex, range.EndIndex));
    }
    if (TryFromName(entry.Name)) throw InvalidOperationException("Duplicate EntityKinds with name " + entry.Name);
    if (IsValid(entry.Kind)) {
        throw InvalidOperationException(
            Format("EntityKinds {0} and {1} have the same value {2}", _names[value], entry.Name, value));
    }

    _names[value] = entry.Name;
    _kinds.push_back(entry.Kind);
}

std::optional<EntityKind> EntityKindRegistry::TryFromName(std::string_view name) const {
    for (const EntityKind kind : _kinds) {
        if (_names[kind.Value()] == name) return kind;
    }
    return std::nullopt;
}

EntityKind EntityKindRegistry::FromName(std::string_view name) const {
    const std::optional<EntityKind> kind = TryFromName(name);
    if (!kind) throw InvalidOperationException(Format("No such EntityKind '{0}'", name));
    return *kind;
}

std::string EntityKindRegistry::GetName(EntityKind kind) const {
    return IsValid(kind) ? _names[kind.Value()] : Format("Invalid#{0}", kind.Value());
}

EntityKindMask EntityKindMask::FromEntityKinds(std::span<const EntityKind> kinds) {
    EntityKindMask mask;
    for (const EntityKind kind : kinds) mask.Set(kind);
    return mask;
}

EntityKindMask EntityKindMask::All() {
    return FromEntityKinds(EntityKindRegistry::Instance().AllValues()) & ~FromEntityKind(EntityKind::None);
}

EntityKindMask EntityKindMask::Parse(std::span<const std::string_view> names) {
    EntityKindMask mask;
    for (const std::string_view name : names) mask.Set(EntityKind::FromName(name));
    return mask;
}

EntityKindMask EntityKindMask::ParseString(std::string_view text) {
    return Parse(Split(text, ' '));
}

std::vector<EntityKind> EntityKindMask::GetKinds() const {
    std::vector<EntityKind> kinds;
    for (int32_t value = 0; value < EntityKind::MaxValue; ++value) {
        if (const EntityKind kind = EntityKind::FromValue(value); IsSet(kind)) kinds.push_back(kind);
    }
    return kinds;
}

std::string EntityKindMask::ToString() const {
    return Join(" | ", GetKinds());
}

} // namespace Vantor
