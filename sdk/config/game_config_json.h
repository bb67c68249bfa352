// The JSON forms of configs and patches, for dashboards and tools. Items are written with their members, and the items
// that they refer to as keys. Configs and their entries are only written; patches are also read.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "sdk/config/game_config_base.h"
#include "sdk/config/patches/game_config_patch.h"
#include "sdk/core/json/json_serialization.h"

namespace Vantor::GameConfigJson {

using Options = JsonSerialization::Options;

/// A property for each entry, named in camel case.
void Write(JsonWriter& writer, const GameConfigBase& config, const Options& options);
/// A library is an object from key to item; a structure is an object of its members.
void Write(JsonWriter& writer, const IGameConfigEntry& entry, const Options& options);
/// {"entryPatches": {entry name: entry patch}}
void Write(JsonWriter& writer, const GameConfigPatch& patch, const Options& options);
/// {"replacedItems": {…}, "appendedItems": {…}} or {"replacedMembers": {…}}
void Write(JsonWriter& writer, const GameConfigEntryPatch& patch, const Options& options);

template <class T>
std::string SerializeToString(const T& value, const Options& options = {}) {
    JsonWriter writer;
    Write(writer, value, options);
    return writer.Text();
}

// These start on the value's first token and end on its last.
GameConfigPatch ReadPatch(JsonReader& reader, const GameConfigTypeInfo& configType, const Options& options = {});
Owned<GameConfigEntryPatch> ReadEntryPatch(JsonReader& reader, const GameConfigEntryType& type,
                                           const Options& options = {});

/// From a JSON array of items, whose references are left unresolved.
ConfigItemMap ParseJsonItems(const TypeInfo& itemType, std::string_view fileName, std::span<const uint8_t> bytes);

template <class TItem>
auto ParseJsonLibrary(std::string_view fileName, std::span<const uint8_t> bytes) {
    GameConfigLibrary<typename TItem::KeyType, TItem> library;
    library.EditItems() = ParseJsonItems(TypeOf<TItem>(), fileName, bytes);
    return library;
}

} // namespace Vantor::GameConfigJson
