/*
 * Finds a config class's entries by name and hands their types to the serializer. The constructor
 * refuses duplicate names, so the linear search in FindEntry, which GetEntry builds on, has at
 * most one answer.
 */
#include "sdk/config/game_config_type_info.h"

#include <algorithm>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/type_list.h"

namespace Vantor {

GameConfigTypeInfo::GameConfigTypeInfo(std::string_view name, Side side, Factory create,
                                       std::vector<GameConfigEntryInfo> entries)
    : _name(name), _side(side), _create(create), _entries(std::move(entries)) {
    // GetEntry yields the first entry of that name, so an entry that gets back another address
    // than its own is a duplicate: with the names A, B, A the third finds the first and throws.
    for (const GameConfigEntryInfo& entry : _entries) {
        const GameConfigEntryInfo& first = GetEntry(entry.Name);
        if (&first == &entry) continue;
        throw InvalidOperationException(Format("Multiple entries in {0} with name {1}: {2} and {3}", _name, entry.Name,
                                               first.MemberName, entry.MemberName));
    }
}

const GameConfigEntryInfo* GameConfigTypeInfo::FindEntry(std::string_view entryName) const {
    const auto found = std::ranges::find(_entries, entryName, &GameConfigEntryInfo::Name);
    return found == _entries.end() ? nullptr : &*found;
}

const GameConfigEntryInfo& GameConfigTypeInfo::GetEntry(std::string_view entryName) const {
    const GameConfigEntryInfo* entry = FindEntry(entryName);
    if (!entry) throw InvalidOperationException(Format("{0} contains no entry named {1}", _name, entryName));
    return *entry;
}

void GameConfigTypeInfo::AddSerializableTypes(TypeList& types) const {
    for (const GameConfigEntryInfo& entry : _entries) {
        types.Add(*entry.Type->ContentType);
        types.Add(*entry.Type->PatchType);
        // A structure has no alias table, and its null pointer must not be dereferenced.
        if (entry.Type->IsLibrary()) types.Add(*entry.Type->AliasTableType);
    }
}

} // namespace Vantor
