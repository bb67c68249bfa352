// The table of a config class: its entries, in the order in which they are imported. It stands in a source file that
// sees all the item types in full, and lists the inherited entries too.
//
//     VANT_GAME_CONFIG(ZooConfig,
//         Entry(Languages),
//         Entry(Pets),
//         Entry(Globals, .EntryName = "ZooGlobals", .RequireArchiveEntry = false));
#pragma once

#include "sdk/config/entries/game_config_alias_table.h"
#include "sdk/config/game_config_base.h"
#include "sdk/config/game_config_type_info.h"
#include "sdk/config/patches/game_config_library_patch.h"
#include "sdk/config/patches/game_config_structure_patch.h"
#include "sdk/serialization/table.h"

// clang-format off
#define VANT_GAME_CONFIG(Type, ...) VANT_DETAIL_GAME_CONFIG(Type, VANT_DETAIL_ROWS(__VA_ARGS__))

// Makes one row of the table. Entry(Globals, .EntryName = "ZooGlobals") becomes a
// DescribeConfigEntry call with &Self::Globals, the text "Globals" and the settings in braces;
// settings left out keep their defaults. The row ends in a comma so that rows can simply follow
// each other in the list.
#define VANT_DETAIL_ROW_Entry(Name, ...) \
    ::Vantor::Detail::DescribeConfigEntry<Self, &Self::Name>(#Name, {__VA_ARGS__}),

// RegisterLibraries runs in the body of the concrete constructor, when all the members exist. The
// destructor is defined here because destroying the members may need the full item types. The type
// info is built on first use and shared by all configs of the class, and Self gives the rows a
// fixed name for that class. The closing static_assert takes the semicolon after the macro.
#define VANT_DETAIL_GAME_CONFIG(Type, ...)                                                       \
    Type::Type() { RegisterLibraries(); }                                                        \
    Type::~Type() = default;                                                                     \
    const ::Vantor::GameConfigTypeInfo& Type::ConfigType() const { return StaticConfigType(); }  \
    const ::Vantor::GameConfigTypeInfo& Type::StaticConfigType() {                               \
        using Self = Type;                                                                       \
        static const auto type = ::Vantor::Detail::DescribeConfig<Self>(#Type, {__VA_ARGS__});   \
        return type;                                                                             \
    }                                                                                            \
    static_assert(true)
// clang-format on

namespace Vantor {

// A declaration is enough for is_base_of below, which needs only the config class to be complete.
// A class that derives from one of these has seen its definition already.
class IServerGameConfig;
class ISharedGameConfig;

namespace Detail {

template <class Patch>
Owned<GameConfigEntryPatch> NewEntryPatch() {
    return Owned<GameConfigEntryPatch>(new Patch());
}

// Overloads on the tag pick the description, so an entry that is neither a library nor a structure
// does not compile.
template <class Key, class Info>
GameConfigEntryType DescribeEntryType(TypeTag<GameConfigLibrary<Key, Info>>) {
    using Patch = GameConfigLibraryPatch<Key, Info>;
    // The base class suffices because it holds all of a library's data. The explicit ConfigItemMap
    // matters: it picks the constructor that marks the library as assigned, while passing the bare
    // type info would leave it unassigned, and OnImported swaps this in for entries that were not.
    const auto createEmpty = [] {
        return Owned<IGameConfigEntry>(new GameConfigLibraryBase(ConfigItemMap(TypeOf<Info>())));
    };
    return {&TypeOf<Info>(), &TypeOf<Patch>(), &TypeOf<GameConfigLibraryAliasTable<Key>>(), createEmpty,
            NewEntryPatch<Patch>};
}

template <class T>
GameConfigEntryType DescribeEntryType(TypeTag<GameConfigStructure<T>>) {
    using Patch = GameConfigStructurePatch<T>;
    const auto createEmpty = [] {
        auto entry = MakeOwned<GameConfigStructure<T>>();
        entry->Edit();
        return Owned<IGameConfigEntry>(std::move(entry));
    };
    // The null stands where a library names its alias table; a structure has no keys to alias.
    return {&TypeOf<T>(), &TypeOf<Patch>(), nullptr, createEmpty, NewEntryPatch<Patch>};
}

} // namespace Detail

/// `Entry` is a `GameConfigLibrary` or a `GameConfigStructure`.
template <class Entry>
const GameConfigEntryType& GameConfigEntryTypeOf() {
    // Lives until the program ends, since each entry description keeps a pointer to it.
    static const GameConfigEntryType type = Detail::DescribeEntryType(TypeTag<Entry>());
    return type;
}

namespace Detail {

template <class Config, auto Member>
GameConfigEntryInfo DescribeConfigEntry(std::string_view memberName, GameConfigEntry settings) {
    using Entry = std::remove_reference_t<decltype(std::declval<Config&>().*Member)>;
    // Without settings, Entry(Pets) is named Pets throughout. With .EntryName = "ZooGlobals", the
    // member Globals keeps its MemberName, but archive files and patches use ZooGlobals.
    return {
        .Name = settings.EntryName.empty() ? memberName : settings.EntryName,
        .MemberName = memberName,
        .VtcFormat = settings.VtcFormat,
        .RequireArchiveEntry = settings.RequireArchiveEntry,
        .ResolveContainedVantRefs = settings.ResolveContainedVantRefs,
        .Type = &GameConfigEntryTypeOf<Entry>(),
        .Member = [](GameConfigBase& config) -> IGameConfigEntry& { return Cast<Config>(config).*Member; },
    };
}

template <class Config>
GameConfigTypeInfo DescribeConfig(std::string_view name, std::vector<GameConfigEntryInfo> entries) {
    using Side = GameConfigTypeInfo::Side;
    // Decided at compile time, with the shared side tested first: a config that derives from both
    // interfaces counts as shared.
    constexpr Side side = std::is_base_of_v<ISharedGameConfig, Config>   ? Side::Shared
                          : std::is_base_of_v<IServerGameConfig, Config> ? Side::Server
                                                                         : Side::Neither;
    return {name, side, []() -> Shared<GameConfigBase> { return MakeShared<Config>(); }, std::move(entries)};
}

} // namespace Detail
} // namespace Vantor
