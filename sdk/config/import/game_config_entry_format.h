// How an entry lies in an archive: "Name.vtc" holds a library's items as a table, or a structure as one value, and
// "Name.AliasTable.vtc" holds a library's aliases if it has any.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/config/archive/config_archive.h"
#include "sdk/config/game_config_type_info.h"

namespace Vantor {

class GameConfigLibraryBase;
class ValueRef;

namespace GameConfigEntryFormat {

constexpr std::string_view FileSuffix = ".vtc";
constexpr std::string_view AliasTableSuffix = ".AliasTable.vtc";

std::string FileName(std::string_view entryName);
std::string AliasTableFileName(std::string_view entryName);

/// Appends the entry's one or two files.
void Export(std::string_view entryName, const GameConfigEntryType& type, const IGameConfigEntry& entry,
            std::vector<ConfigArchiveEntry>& files);

/// Reads a tagged class into an existing object, and refuses the null that would otherwise read as its defaults.
void ReadPresentObject(std::span<const uint8_t> bytes, ValueRef object,
                       const IGameConfigDataResolver* resolver = nullptr);

/// References are left unresolved.
Owned<IGameConfigEntry> ReadContent(const GameConfigEntryType& type, std::span<const uint8_t> bytes);
void ReadAliases(const GameConfigEntryType& type, std::span<const uint8_t> bytes, GameConfigLibraryBase& library);

} // namespace GameConfigEntryFormat
} // namespace Vantor
