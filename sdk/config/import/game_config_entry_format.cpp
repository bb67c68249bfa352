/*
 * Turns config entries into archive files and back. Export writes the content and then, for a
 * library with aliases, the alias table. ReadContent and ReadAliases take these up separately,
 * content first, because aliases are registered on a library that already exists. In memory a
 * library's aliases lead from alias to id, while the file leads from id to alias, so writing and
 * reading each swap the pair.
 */
#include "sdk/config/import/game_config_entry_format.h"

#include "sdk/config/entries/game_config_key_value.h"
#include "sdk/config/entries/game_config_library.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor::GameConfigEntryFormat {
namespace {

constexpr auto Flags = VantSerializationFlags::IncludeAll;

// For libraries only, since a structure's AliasTableType is null.
const MemberInfo& ValuesMember(const GameConfigEntryType& type) {
    return *type.AliasTableType->FindMember("Values");
}

// The view points at the key's own storage, so the key must outlive it.
ValueView ViewOf(const AnyConfigKey& key) {
    return {*key.Type(), key.Address()};
}

// Turns the aliases round to find an id that comes up again. If the aliases a and b both stand for
// item 7, a is recorded under 7, adding b under 7 fails, and the error names both.
void RequireOneAliasPerItem(std::string_view entryName, const GameConfigLibraryBase& library) {
    OrderedDictionary<AnyConfigKey, AnyConfigKey> aliasById;
    for (const auto& [alias, id] : library.Aliases()) {
        if (aliasById.AddIfAbsent(id, alias)) continue;
        throw DuplicateKeyException(
            Format("{0} item {1} has the aliases {2} and {3}, but an archive holds one per item", entryName, id,
                   aliasById[id], alias));
    }
}

std::vector<uint8_t> WriteAliases(const GameConfigEntryType& type, const GameConfigLibraryBase& library) {
    BoxedValue table(*type.AliasTableType);
    table.Ref().SetMember(ValuesMember(type), [&](ValueRef member) {
        const ValueRef values = member.Emplace();
        for (const auto& [alias, id] : library.Aliases()) {
            values.AddEntry([&](ValueRef key) { key.Assign(ViewOf(id)); },
                            [&](ValueRef value) { value.Assign(ViewOf(alias)); });
        }
    });
    return VantSerialization::WriteTagged(table.View(), Flags);
}

} // namespace

std::string FileName(std::string_view entryName) {
    return std::string(entryName).append(FileSuffix);
}

std::string AliasTableFileName(std::string_view entryName) {
    return std::string(entryName).append(AliasTableSuffix);
}

void Export(std::string_view entryName, const GameConfigEntryType& type, const IGameConfigEntry& entry,
            std::vector<ConfigArchiveEntry>& files) {
    if (!type.IsLibrary()) {
        const ValueView structure = Cast<GameConfigStructureBase>(entry).Value();
        files.push_back(
            ConfigArchiveEntry::FromBlob(FileName(entryName), VantSerialization::WriteTagged(structure, Flags)));
        return;
    }

    const auto& library = Cast<GameConfigLibraryBase>(entry);
    files.push_back(ConfigArchiveEntry::FromBlob(FileName(entryName), library.EnumerateAll().ToTable()));
    // An empty table gets no file, which the importer allows for by asking whether the file exists
    // before it reads aliases.
    if (library.Aliases().IsEmpty()) return;

    // Must come before WriteAliases, whose table is keyed by id and has no place for a second
    // alias of the same item.
    RequireOneAliasPerItem(entryName, library);
    files.push_back(ConfigArchiveEntry::FromBlob(AliasTableFileName(entryName), WriteAliases(type, library)));
}

// The object is filled before the presence flag is looked at, so after the exception for a null
// its contents mean nothing. ReadContent drops the entry in that case.
void ReadPresentObject(std::span<const uint8_t> bytes, ValueRef object, const IGameConfigDataResolver* resolver) {
    VantSerialization::ReadTagged(bytes, object, resolver);

    // Starts again at the first byte: after the wire type, a flag of 0 stands for null.
    IOReader reader(bytes);
    reader.ReadByte(); // the wire type, which the presence flag follows
    if (reader.ReadVarInt() == 0) throw VantSerializationException(Format("Imported a null {0}", object.Type()));
}

Owned<IGameConfigEntry> ReadContent(const GameConfigEntryType& type, std::span<const uint8_t> bytes) {
    if (type.IsLibrary()) {
        return MakeOwned<GameConfigLibraryBase>(ConfigItemMap::FromTable(*type.ContentType, bytes, nullptr));
    }

    // Reading needs an object to fill, so a structure begins as its defaults.
    Owned<IGameConfigEntry> entry = type.CreateEmpty();
    ReadPresentObject(bytes, Cast<GameConfigStructureBase>(*entry).Value());
    return entry;
}

void ReadAliases(const GameConfigEntryType& type, std::span<const uint8_t> bytes, GameConfigLibraryBase& library) {
    BoxedValue table(*type.AliasTableType);
    VantSerialization::ReadTagged(bytes, table.Ref());
    table.View().VisitMember(ValuesMember(type), [&](ValueView values) {
        // A null dictionary counts as having no aliases, whereas a null structure is refused.
        if (values.IsNull()) return;
        values.Unwrap().ForEachEntry([&](ValueView id, ValueView alias) {
            library.RegisterAlias(AnyConfigKey(id.Type(), id.Address()), AnyConfigKey(alias.Type(), alias.Address()));
        });
    });
}

} // namespace Vantor::GameConfigEntryFormat
