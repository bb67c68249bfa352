// The description of a config class: its entries, by which import, export, patching and building find their way.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/serialization/declare.h"

namespace Vantor {

class GameConfigBase;
class GameConfigEntryPatch;
class IGameConfigEntry;

/// What goes with one type of library or structure; see `GameConfigEntryTypeOf`.
struct GameConfigEntryType {
    const TypeInfo* ContentType;
    const TypeInfo* PatchType;
    const TypeInfo* AliasTableType; // null for a structure
    /// A library without items, or a structure of defaults.
    Owned<IGameConfigEntry> (*CreateEmpty)();
    Owned<GameConfigEntryPatch> (*CreateNoOpPatch)();

    bool IsLibrary() const { return AliasTableType != nullptr; }
};

/// The settings that a row of the table may give, in this order.
struct GameConfigEntry {
    /// Of the sheet, and of the file in the archive. By default the member's name.
    std::string_view EntryName = {};
    /// Whether the entry is written into the archive.
    bool VtcFormat = true;
    /// An entry that is not required is empty when nothing has filled it.
    bool RequireArchiveEntry = true;
    bool ResolveContainedVantRefs = true;
};

struct GameConfigEntryInfo {
    std::string_view Name;
    std::string_view MemberName;
    bool VtcFormat;
    bool RequireArchiveEntry;
    bool ResolveContainedVantRefs;
    const GameConfigEntryType* Type;
    IGameConfigEntry& (*Member)(GameConfigBase& config);

    IGameConfigEntry& In(GameConfigBase& config) const { return Member(config); }
    const IGameConfigEntry& In(const GameConfigBase& config) const {
        return Member(const_cast<GameConfigBase&>(config));
    }
};

class GameConfigTypeInfo {
public:
    enum class Side { Neither, Shared, Server };
    using Factory = Shared<GameConfigBase> (*)();

    /// The entries' names must differ.
    GameConfigTypeInfo(std::string_view name, Side side, Factory create, std::vector<GameConfigEntryInfo> entries);

    std::string_view Name() const { return _name; }
    Side ConfigSide() const { return _side; }
    Shared<GameConfigBase> CreateInstance() const { return _create(); }

    std::span<const GameConfigEntryInfo> Entries() const { return _entries; }
    const GameConfigEntryInfo* FindEntry(std::string_view entryName) const;
    const GameConfigEntryInfo& GetEntry(std::string_view entryName) const;

    /// Adds the items, structures, alias tables and patches of all entries.
    void AddSerializableTypes(TypeList& types) const;

private:
    std::string_view _name;
    Side _side;
    Factory _create;
    std::vector<GameConfigEntryInfo> _entries;
};

} // namespace Vantor
