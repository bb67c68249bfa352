/*
 * Builds a registry of activable kinds from the attributes on the program's types, and later uses
 * it to get from a player object to its set. The constructor works in stages, each relying on what
 * earlier ones stored: categories, kinds, the types of each kind, then state types, config
 * libraries and player members. Contradictions throw in the stage that meets them, while gaps are
 * kept as null and reported at the end. The finished repository lives in a file-local singleton
 * that callers can read but not change.
 */
#include "sdk/features/activables/activable_repository.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "sdk/config/game_config_type_info.h"
#include "sdk/config/import/game_config_repository.h"
#include "sdk/core/logging/debug_log.h"
#include "sdk/features/activables/activable_attributes.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/type_registry.h"
#include "sdk/serialization/value_ref.h"

namespace Vantor {
namespace {

using KindSpec = VantActivableRepository::KindSpec;

// These names appear in error and warning texts; the search for attributes goes by their C++
// types.
constexpr std::string_view CategoryAttributeName = "VantActivableCategoryMetadataAttribute";
constexpr std::string_view KindAttributeName = "VantActivableKindMetadataAttribute";
constexpr std::string_view ConfigDataAttributeName = "VantActivableConfigDataAttribute";
constexpr std::string_view SetAttributeName = "VantActivableSetAttribute";

// Empty until `InitializeSingleton`. Initializing again replaces the value, which invalidates
// pointers and references obtained from the earlier one.
std::optional<VantActivableRepository> singleton;

[[noreturn]] void Reject(std::string_view message, const auto&... arguments) {
    throw InvalidOperationException(Format(message, arguments...));
}

// Attributes hold plain C strings. Catching null here keeps it from reaching a `std::string`
// constructor, where it would be undefined behaviour, and names the argument at fault.
const char* Required(const char* text, const char* name) {
    if (!text) throw ArgumentNullException(name);
    return text;
}

// Keeps the declaring type beside the attribute so that error messages can say where a conflict
// comes from.
template <class Attribute>
struct Declared {
    const TypeInfo* On;
    Attribute Value;
};

/// Only the types' own attributes: a class does not declare again what its base has declared.
template <class Attribute>
std::vector<Declared<Attribute>> FindDeclarations(std::span<const TypeInfo* const> types) {
    std::vector<Declared<Attribute>> declarations;
    for (const TypeInfo* type : types) {
        for (const std::any& attribute : type->Attributes) {
            // The pointer form of `any_cast` gives null for an attribute of another type instead
            // of throwing. A type that carries several matching attributes yields several
            // declarations.
            if (const auto* value = std::any_cast<Attribute>(&attribute)) declarations.push_back({type, *value});
        }
    }
    return declarations;
}

template <class Metadata>
void RejectRepeatedIds(const std::vector<Declared<Metadata>>& declarations, std::string_view attributeName) {
    OrderedDictionary<std::string, const TypeInfo*> declarers;
    for (const auto& [type, metadata] : declarations) {
        // This is also the null check for ids: the registration methods run it first and then use
        // `metadata.Id` without checking again. Ids "a", "b", "a" fail at the third, with the
        // first and third types named.
        if (declarers.AddIfAbsent(Required(metadata.Id, "id"), type)) continue;
        Reject("Multiple {0}s with id={1} found: on {2}, and on {3}", attributeName, metadata.Id,
               declarers[metadata.Id], type);
    }
}

void DescribeConfigData(KindSpec& kind) {
    constexpr std::string_view CommonMembers[] = {"ConfigKey",   "ActivableId", "ActivableParams",
                                                  "DisplayName", "Description", "DisplayShortInfo"};

    kind.ConfigKeyType = kind.ConfigDataType->Key;
    for (const MemberInfo& member : kind.ConfigDataType->Members) {
        // Members are told apart by name alone. Of `ActivableId`, `DisplayName` and a member
        // `Bonus`, just `Bonus` is kept.
        if (std::ranges::count(CommonMembers, member.Name) == 0) kind.GameSpecificConfigDataMembers.push_back(&member);
    }
}

// Needs a kind with a set type. The attribute is then present, because `AssignTypes` takes set
// types from the declarations of this very attribute.
const VantActivableSetAttribute& SetAttributeOf(const KindSpec& kind) {
    return *kind.ActivableSetType->FindAttribute<VantActivableSetAttribute>();
}

void WarnOfIncompleteIntegration(const KindSpec& kind) {
    // Each message gets the display name as {0} and the id as {1}, so a caller's own arguments
    // start at {2}.
    const auto warn = [&](std::string_view message, const auto&... arguments) {
        DebugLog::Warning("Incomplete integration of activable: {Error}",
                          Format(message, kind.DisplayName, kind.Id, arguments...));
    };

    // The config side and the player side are checked separately, and each reports just its first
    // gap. One kind can thus cause two warnings at most.
    if (!kind.ConfigDataType) {
        warn(
            "Failed to locate a Config Data type for {0} (id={1}). There needs to exist a {2}-implementing type with "
            "{3} specifying the kind {4}.",
            "IVantActivableConfigData", ConfigDataAttributeName, kind.Id);
    } else if (!kind.GameConfigLibrary) {
        warn(
            "Failed to locate Game Configs for {0} (id={1}). There needs to be a GameConfigLibrary member in your "
            "GameConfig with {2} type as its TInfo type.",
            kind.ConfigDataType);
    }

    if (!kind.ActivableSetType) {
        warn(
            "Failed to locate model (state) type for {0} (id={1}). There needs to exist a "
            "VantActivableSet<...>-derived type with {2} specifying the kind {3}.",
            SetAttributeName, kind.Id);
    } else if (kind.PlayerSubModel.empty()) {
        warn(
            "Failed to locate model (state) in player model for {0} (id={1}). There needs to be a member in your "
            "PlayerModel with type {2}.",
            kind.ActivableSetType);
    }
}

} // namespace

AnyConfigKey KindSpec::ParseActivableId(std::string_view text) const {
    // The attribute on the config data type does the parsing, so ids of a kind cannot be read
    // before that type has been assigned.
    return Ptr(ConfigDataType)->FindAttribute<VantActivableConfigDataAttribute>()->ParseId(text);
}

const IVantActivableSet* KindSpec::TryGetSet(const IPlayerModelBase& player) const {
    // The look-up uses the player's run-time type, the key under which `RegisterPlayerSubModels`
    // stored the member.
    const auto member = PlayerSubModel.find(&player.Type());
    if (member == PlayerSubModel.end()) return nullptr;

    const IVantActivableSet* set = nullptr;
    // `dynamic_cast` to `void` gives the address of the complete object. The interface may sit at
    // an offset inside it, and the view pairs the address with the complete type.
    ValueView(player.Type(), dynamic_cast<const void*>(&player)).VisitMember(*member->second, [&](ValueView value) {
        if (value.IsNull()) return;
        const ValueView object = value.Unwrap();
        // A bare address cannot be converted to a base class without type information. `Upcast`
        // moves it from the stored object's type to the registered set type, and the attribute
        // then turns that into the interface. The constness removed here returns with the
        // assignment to `set`.
        set =
            &SetAttributeOf(*this).AsSet(object.Type().Upcast(const_cast<void*>(object.Address()), *ActivableSetType));
    });
    return set;
}

IVantActivableSet* KindSpec::TryGetSet(IPlayerModelBase& player) const {
    return const_cast<IVantActivableSet*>(TryGetSet(std::as_const(player)));
}

VantActivableRepository::VantActivableRepository(Types types, std::span<const GameConfigTypeInfo* const> configTypes) {
    RegisterCategories(types);
    RegisterKinds(types);
    // Both assignments must precede the steps below: state types are found through the set type's
    // attribute, libraries through the config data type, and player members are compared with the
    // set type.
    AssignTypes<VantActivableConfigDataAttribute>(types, ConfigDataAttributeName, &KindSpec::ConfigDataType);
    AssignTypes<VantActivableSetAttribute>(types, SetAttributeName, &KindSpec::ActivableSetType);
    RegisterStateTypes(types);
    for (const GameConfigTypeInfo* configType : configTypes) RegisterLibraries(*configType);
    for (const TypeInfo* type : types) {
        if (PlayerModelUtil::IsPlayerModelClass(*type)) RegisterPlayerSubModels(*type);
    }

    for (KindSpec& kind : _kinds.Values()) {
        if (kind.ConfigDataType) DescribeConfigData(kind);
        // Runs after `RegisterStateTypes`, whose map it searches for this kind.
        if (kind.ActivableSetType) CheckSet(kind);
    }
    // Warnings wait until the checks that throw have passed, so they describe a repository that
    // will actually be used.
    for (const KindSpec& kind : _kinds.Values()) WarnOfIncompleteIntegration(kind);
}

void VantActivableRepository::InitializeSingleton() {
    if (!GameConfigRepository::IsInitialized()) {
        Reject("GameConfigRepository must be initialized before VantActivableRepository");
    }
    // If the constructor throws, `singleton` is left empty, even when it held a repository before.
    singleton.emplace(VantSerializerTypeRegistry::Instance().AllTypes(),
                      GameConfigRepository::Instance().ConfigTypes());
}

const VantActivableRepository* VantActivableRepository::Instance() {
    return singleton ? &*singleton : nullptr;
}

VantActivableKindId VantActivableRepository::TryGetKindIdForConcreteActivableStateType(const TypeInfo& type) const {
    return _kindByStateType.GetValueOrDefault(&type);
}

void VantActivableRepository::RegisterCategories(Types types) {
    const auto declarations = FindDeclarations<VantActivableCategoryMetadata>(types);
    RejectRepeatedIds(declarations, CategoryAttributeName);

    std::vector<CategorySpec> categories;
    for (const auto& [type, metadata] : declarations) {
        categories.push_back({VantActivableCategoryId::FromString(metadata.Id),
                              Required(metadata.DisplayName, "displayName"),
                              Required(metadata.ShortSingularDisplayName, "shortSingularDisplayName"),
                              Required(metadata.Description, "description")});
    }
    // The dictionary keeps the order of insertion, so sorting first is what gives `AllCategories`
    // its order. Ids cannot tie, as repeats were rejected above.
    std::ranges::sort(categories, {}, &CategorySpec::Id);
    for (const CategorySpec& category : categories) _categories.Add(category.Id, category);
}

void VantActivableRepository::RegisterKinds(Types types) {
    const auto declarations = FindDeclarations<VantActivableKindMetadata>(types);
    RejectRepeatedIds(declarations, KindAttributeName);

    std::vector<KindSpec> kinds;
    for (const auto& [type, metadata] : declarations) {
        kinds.push_back({VantActivableKindId::FromString(metadata.Id), Required(metadata.DisplayName, "displayName"),
                         Required(metadata.Description, "description"),
                         VantActivableCategoryId::FromString(Required(metadata.CategoryId, "categoryId"))});
    }
    // Sorting by the pair puts kinds (b, 1), (a, 2), (a, 1) in the order (a, 1), (a, 2), (b, 1).
    // The loop below then fills both `_kinds` and each category's own list in that order.
    std::ranges::sort(kinds, {}, [](const KindSpec& kind) { return std::tuple(kind.CategoryId, kind.Id); });

    for (const KindSpec& kind : kinds) {
        CategorySpec* category = _categories.TryGetValue(kind.CategoryId);
        // A kind cannot exist outside a known category, which is why the categories are registered
        // first.
        if (!category) {
            Reject("{0} for kind {1} refers to unknown category {2} (no such {3} was found)", KindAttributeName,
                   kind.Id, kind.CategoryId, CategoryAttributeName);
        }
        category->Kinds.push_back(kind.Id);
        _kinds.Add(kind.Id, kind);
    }
}

// Fills one type slot of each kind, chosen by the member pointer `slot`, from the types that carry
// `Attribute`. A slot stays null when no type names the kind.
template <class Attribute>
void VantActivableRepository::AssignTypes(Types types, std::string_view attributeName,
                                          const TypeInfo* KindSpec::* slot) {
    const auto isFallback = [](const Attribute& attribute) {
        return attribute.Declaration == ActivableDeclaration::Fallback;
    };

    for (const auto& [type, attribute] : FindDeclarations<Attribute>(types)) {
        KindSpec* kind = _kinds.TryGetValue(VantActivableKindId::FromString(attribute.KindId));
        if (!kind) {
            Reject("{0} on {1} refers to unknown activable kind {2} (no such {3} was found)", attributeName, type,
                   attribute.KindId, KindAttributeName);
        }

        const TypeInfo*& assigned = kind->*slot;
        // A regular declaration replaces a fallback but tolerates no second regular one. For
        // fallback F, regular R and fallback G, the slot goes from F to R and then ignores G;
        // another regular type would throw. Among fallbacks alone, the last one wins.
        if (!assigned || isFallback(*assigned->template FindAttribute<Attribute>())) {
            assigned = type;
        } else if (!isFallback(attribute)) {
            Reject("Multiple {0}s found for kind {1}: on {2} and on {3}", attributeName, kind->Id, assigned, type);
        }
    }
}

void VantActivableRepository::RegisterStateTypes(Types types) {
    for (const KindSpec& kind : _kinds.Values()) {
        if (!kind.ActivableSetType) continue;
        for (const TypeInfo* type : types) {
            if (type->IsAbstract() || !type->IsA(*SetAttributeOf(kind).StateType)) continue;
            // A kind may own several concrete state types, but a state type belongs to one kind;
            // otherwise `TryGetKindIdForConcreteActivableStateType` would have no single answer.
            if (_kindByStateType.AddIfAbsent(type, kind.Id)) continue;
            Reject("Same {0}-derived concrete type {1} used in multiple activable kinds: {2} and {3}",
                   "VantActivableState", type, _kindByStateType[type], kind.Id);
        }
    }
}

void VantActivableRepository::RegisterLibraries(const GameConfigTypeInfo& configType) {
    for (KindSpec& kind : _kinds.Values()) {
        for (const GameConfigEntryInfo& entry : configType.Entries()) {
            if (entry.Type->ContentType != kind.ConfigDataType) continue;
            if (configType.ConfigSide() != GameConfigTypeInfo::Side::Shared) {
                Reject(
                    "GameConfigLibrary having TInfo type with VantActivableConfigDataAttribute must implement "
                    "ISharedGameConfig; {0}.{1} does not",
                    configType.Name(), entry.MemberName);
            }
            // The slot is shared by the config types that the constructor goes through, so a
            // second match throws even if it comes from another config type.
            if (kind.GameConfigLibrary) {
                Reject("Multiple GameConfigLibrary members found for {0}: {1} and {2}", kind.Id,
                       kind.GameConfigLibrary->MemberName, entry.MemberName);
            }
            // Just the address is kept, so the config type's entries must outlive the repository.
            kind.GameConfigLibrary = &entry;
        }
    }
}

void VantActivableRepository::RegisterPlayerSubModels(const TypeInfo& playerType) {
    for (const MemberInfo& member : playerType.Members) {
        const TypeInfo& setType = member.Type->Unwrapped();
        const auto* attribute = setType.FindAttribute<VantActivableSetAttribute>();
        if (!attribute || member.IsProperty()) continue;

        KindSpec& kind = _kinds.At(VantActivableKindId::FromString(attribute->KindId));
        // Catches a player model that still holds a fallback set after a regular set type has
        // taken over the kind.
        if (kind.ActivableSetType != &setType) {
            Reject("Registered activable set type {0} for kind {1} does not match {2} (for {3})", kind.ActivableSetType,
                   kind.Id, setType, member.Name);
        }
        // `emplace` leaves an existing entry alone and returns it, which lets the message name
        // both members. Different player types may each have their own member for the kind.
        if (const auto [earlier, isFirst] = kind.PlayerSubModel.emplace(&playerType, &member); !isFirst) {
            Reject("Multiple sub-models for kind {0} found in player model {1}: {2} and {3}", kind.Id, playerType,
                   earlier->second->Name, member.Name);
        }
    }
}

void VantActivableRepository::CheckSet(const KindSpec& kind) const {
    const VantActivableSetAttribute& set = SetAttributeOf(kind);
    // A missing config data type is no contradiction and is left to the warnings; two different
    // ones are.
    if (kind.ConfigDataType && set.InfoType != kind.ConfigDataType) {
        Reject(
            "Activable kind {0}'s model {1} specifies config data type {2} which differs from {3}'s declared config "
            "data type {4}",
            kind.Id, kind.ActivableSetType, set.InfoType, kind.Id, kind.ConfigDataType);
    }
    // Without a concrete state type the set could hold no states, so this throws rather than
    // warns.
    if (!_kindByStateType.Values().Contains(kind.Id)) {
        Reject("Activable kind {0} uses {1}, but no concrete type was found for {2}", kind.Id, kind.ActivableSetType,
               set.StateType);
    }
}

} // namespace Vantor
