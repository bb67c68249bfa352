/*
 * Writes configs, entries and patches as JSON, and reads patches and item arrays back. Writing
 * goes down from config to entry to item; reading a patch mirrors this with nested ReadObject
 * calls, and the config type's table decides how each entry patch is read. One reader or writer is
 * handed through all the calls, so each of them has to consume or emit exactly one value.
 */
#include "sdk/config/game_config_json.h"

#include "sdk/config/parse_error.h"
#include "sdk/config/patches/game_config_library_patch.h"
#include "sdk/config/patches/game_config_structure_patch.h"
#include "sdk/core/bytes.h"
#include "sdk/core/text/ascii.h"
#include "sdk/core/text/format.h"

namespace Vantor::GameConfigJson {
namespace {

constexpr std::string_view EntryPatchesProperty = "entryPatches";
constexpr std::string_view ReplacedItemsProperty = "replacedItems";
constexpr std::string_view AppendedItemsProperty = "appendedItems";
constexpr std::string_view ReplacedMembersProperty = "replacedMembers";

// Works on its own copy, so the caller's options keep their setting for values that are written or
// read as references.
Options ByValue(Options options) {
    options.ForceSerializeTopLevelByValue = true;
    return options;
}

// Lowers the first letter only: ZooGlobals becomes zooGlobals. An empty name stays empty, as
// substr(0, 1) accepts it.
std::string CamelCase(std::string_view name) {
    return ToLowerAscii(name.substr(0, 1)).append(name.substr(1));
}

void WriteItems(JsonWriter& writer, const ConfigItemMap& items, const Options& options) {
    writer.WriteStartObject();
    for (const auto& [key, item] : items) {
        writer.WritePropertyName(key.ToString());
        // An item is itself something that references can mean, so without ByValue it could come
        // out as its bare key instead of its members.
        JsonSerialization::WriteValue(writer, items.ValueOf(*item), ByValue(options));
    }
    writer.WriteEndObject();
}

void WriteReplacedMembers(JsonWriter& writer, const GameConfigStructurePatchBase& patch, const Options& options) {
    writer.WriteStartObject();
    patch.ForEachReplacement([&](const MemberInfo& member, ValueView value) {
        writer.WritePropertyName(member.Name);
        // The options go through unchanged here: a member that refers to an item is to stay a
        // reference.
        JsonSerialization::WriteValue(writer, value, options);
    });
    writer.WriteEndObject();
}

// Calls `readValue` on the first token of each property's value.
void ReadObject(JsonReader& reader, FunctionRef<void(const std::string& name)> readValue) {
    reader.CheckToken(JsonToken::StartObject);
    // Each round must begin on a property name or on the closing brace, so readValue has to stop
    // on the last token of its value. The loop itself stops on the closing brace, which lets a
    // readValue call ReadObject again.
    for (reader.MustRead(); reader.TokenType() != JsonToken::EndObject; reader.MustRead()) {
        const std::string name = reader.GetPropertyName();
        reader.MustRead();
        readValue(name);
    }
}

// Patches are read strictly: a misspelt property fails instead of giving a patch that silently
// changes less.
[[noreturn]] void ThrowUnknownProperty(std::string_view name) {
    throw JsonSerializationException(Format("Unexpected property '{0}' in a config patch", name));
}

BoxedValue ReadBoxed(JsonReader& reader, const TypeInfo& type, const Options& options) {
    BoxedValue value(type);
    JsonSerialization::ReadValue(reader, value.Ref(), options);
    return value;
}

ConfigItemMap::Item ReadItem(JsonReader& reader, const TypeInfo& itemType, const Options& options) {
    // A JSON null gives a null pointer, not an item with default members.
    if (reader.TokenType() == JsonToken::Null) return nullptr;
    return ConfigItemMap::Adopt(ReadBoxed(reader, itemType, ByValue(options)));
}

void ReadLibraryPatch(JsonReader& reader, GameConfigLibraryPatchBase& patch, const Options& options) {
    ReadObject(reader, [&](const std::string& list) {
        // Checked before the list is read, so below, a list that is not the replaced one must be
        // the appended one.
        if (list != ReplacedItemsProperty && list != AppendedItemsProperty) ThrowUnknownProperty(list);
        // The property name is ignored, since only the item is passed on; the key that WriteItems
        // put there is for people and tools.
        ReadObject(reader, [&](const std::string&) {
            const ConfigItemMap::Item item = ReadItem(reader, patch.ContentType(), options);
            if (list == ReplacedItemsProperty) return patch.AddReplacedItem(item);
            patch.AddAppendedItem(item);
        });
    });
}

void ReadStructurePatch(JsonReader& reader, GameConfigStructurePatchBase& patch, const Options& options) {
    ReadObject(reader, [&](const std::string& property) {
        if (property != ReplacedMembersProperty) ThrowUnknownProperty(property);
        ReadObject(reader, [&](const std::string& name) {
            // The member has to be found first because its type determines how the value is read.
            const MemberInfo* member = patch.ContentType().FindMember(name);
            if (!member) ThrowUnknownProperty(name);
            // The box is a temporary that dies at the end of this statement, so the view is valid
            // only during the call.
            patch.ReplaceMember(name, ReadBoxed(reader, *member->Type, options).View());
        });
    });
}

} // namespace

void Write(JsonWriter& writer, const GameConfigBase& config, const Options& options) {
    writer.WriteStartObject();
    for (const GameConfigEntryInfo& entry : config.ConfigType().Entries()) {
        writer.WritePropertyName(CamelCase(entry.Name));
        Write(writer, entry.In(config), options);
    }
    writer.WriteEndObject();
}

void Write(JsonWriter& writer, const IGameConfigEntry& entry, const Options& options) {
    // Null keeps an entry that was never filled apart from an empty library, which is written as
    // {}.
    if (!entry.IsAssigned()) return writer.WriteNull();
    if (const auto* library = dynamic_cast<const GameConfigLibraryBase*>(&entry)) {
        return WriteItems(writer, library->EnumerateAll(), options);
    }
    JsonSerialization::WriteValue(writer, Cast<GameConfigStructureBase>(entry).Value(), options);
}

void Write(JsonWriter& writer, const GameConfigPatch& patch, const Options& options) {
    writer.WriteStartObject();
    writer.WritePropertyName(EntryPatchesProperty);
    writer.WriteStartObject();
    for (const auto& [entryName, entryPatch] : patch.EnumerateEntryPatches()) {
        // Entry names are not put in camel case here, unlike in a whole config, because ReadPatch
        // hands them to GetEntry as they are.
        writer.WritePropertyName(entryName);
        Write(writer, *entryPatch, options);
    }
    writer.WriteEndObject();
    writer.WriteEndObject();
}

void Write(JsonWriter& writer, const GameConfigEntryPatch& patch, const Options& options) {
    writer.WriteStartObject();
    // Both lists are written even when empty, so a library patch without changes still has two
    // properties, each {}.
    if (const auto* libraryPatch = dynamic_cast<const GameConfigLibraryPatchBase*>(&patch)) {
        writer.WritePropertyName(ReplacedItemsProperty);
        WriteItems(writer, libraryPatch->ReplacedItems(), options);
        writer.WritePropertyName(AppendedItemsProperty);
        WriteItems(writer, libraryPatch->AppendedItems(), options);
    } else {
        writer.WritePropertyName(ReplacedMembersProperty);
        WriteReplacedMembers(writer, Cast<GameConfigStructurePatchBase>(patch), options);
    }
    writer.WriteEndObject();
}

GameConfigPatch ReadPatch(JsonReader& reader, const GameConfigTypeInfo& configType, const Options& options) {
    GameConfigEntryPatches entryPatches;
    ReadObject(reader, [&](const std::string& property) {
        if (property != EntryPatchesProperty) ThrowUnknownProperty(property);
        ReadObject(reader, [&](const std::string& entryName) {
            // The entry's type must be known before its patch is read: libraries and structures
            // have different properties.
            entryPatches.Add(entryName, ReadEntryPatch(reader, *configType.GetEntry(entryName).Type, options));
        });
    });
    return GameConfigPatch(configType, std::move(entryPatches));
}

Owned<GameConfigEntryPatch> ReadEntryPatch(JsonReader& reader, const GameConfigEntryType& type,
                                           const Options& options) {
    // Reading only adds to a patch that changes nothing, so {} as input leaves it that way. The
    // entry type creates the matching patch class, on which the casts below rely.
    Owned<GameConfigEntryPatch> patch = type.CreateNoOpPatch();
    if (type.IsLibrary()) {
        ReadLibraryPatch(reader, Cast<GameConfigLibraryPatchBase>(*patch), options);
    } else {
        ReadStructurePatch(reader, Cast<GameConfigStructurePatchBase>(*patch), options);
    }
    return patch;
}

ConfigItemMap ParseJsonItems(const TypeInfo& itemType, std::string_view fileName, std::span<const uint8_t> bytes) {
    try {
        JsonReader reader(AsText(bytes));
        reader.MustRead();
        reader.CheckToken(JsonToken::StartArray);
        ConfigItemMap items(itemType);
        for (reader.MustRead(); reader.TokenType() != JsonToken::EndArray; reader.MustRead()) {
            // The empty braces are default options; ReadItem still turns on reading by value, so
            // the array holds full items and not keys.
            items.Add(ReadItem(reader, itemType, {}));
        }
        return items;
    } catch (const Exception& error) {
        // Adds the file name to the message and keeps the first exception as the cause. This also
        // covers errors thrown while an item is added.
        throw ParseError(Format("{0} (file {1})", error.Message(), fileName), std::current_exception());
    }
}

} // namespace Vantor::GameConfigJson
