// Reads single entries from a patched archive, which must outlive it. Their references are left unresolved.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "sdk/config/game_config_type_info.h"
#include "sdk/config/import/patched_config_archive.h"

namespace Vantor {

class GameConfigImporter {
public:
    explicit GameConfigImporter(const PatchedConfigArchive& archive) : _archive(archive) {}

    bool Contains(std::string_view fileName) const;
    /// Uncompressed, and shared with the archive where it holds them so.
    std::shared_ptr<const std::vector<uint8_t>> ImportRawBytes(std::string_view fileName) const;

    /// Fills the config's member from the entry's file, which must be there.
    void ImportInto(GameConfigBase& config, const GameConfigEntryInfo& entry) const;

    /// A file name is an entry's name followed by ".vtc". Patches are applied before aliases are added.
    Owned<IGameConfigEntry> ImportBinaryLibrary(const GameConfigEntryType& type, std::string_view fileName) const;
    Owned<IGameConfigEntry> ImportBinaryKeyValueStructure(const GameConfigEntryType& type,
                                                          std::string_view fileName) const;

private:
    Owned<IGameConfigEntry> ImportPatchedContent(const GameConfigEntryType& type, std::string_view fileName) const;

    const PatchedConfigArchive& _archive;
};

} // namespace Vantor
