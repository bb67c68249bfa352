/*
 * Builds single config entries from the baseline archive and the patches that go with it.
 * ImportInto chooses between library and structure, and both ways meet in ImportPatchedContent,
 * which reads the baseline content and lets each envelope change it in turn. Only a library goes
 * on to read aliases, and these come from the baseline archive alone.
 */
#include "sdk/config/import/game_config_importer.h"

#include "sdk/config/entries/game_config_library.h"
#include "sdk/config/import/game_config_entry_format.h"
#include "sdk/core/exceptions.h"

namespace Vantor {
namespace {

// Gives "Items" for "Items.vtc". The check on the ending also keeps the subtraction from going
// below zero. The result is a view into fileName and must not outlive it.
std::string_view EntryNameOf(std::string_view fileName) {
    if (!fileName.ends_with(GameConfigEntryFormat::FileSuffix)) {
        throw ArgumentException("Expected binary library file name to end in .vtc: " + std::string(fileName));
    }
    return fileName.substr(0, fileName.size() - GameConfigEntryFormat::FileSuffix.size());
}

} // namespace

bool GameConfigImporter::Contains(std::string_view fileName) const {
    return _archive.BaselineArchive().ContainsEntryWithName(fileName);
}

std::shared_ptr<const std::vector<uint8_t>> GameConfigImporter::ImportRawBytes(std::string_view fileName) const {
    return _archive.BaselineArchive().GetEntryByName(fileName).ShareUncompressed();
}

void GameConfigImporter::ImportInto(GameConfigBase& config, const GameConfigEntryInfo& entry) const {
    const GameConfigEntryType& type = *entry.Type;
    const std::string fileName = GameConfigEntryFormat::FileName(entry.Name);
    // The config's member stays where it is and only trades contents with the imported entry. That
    // temporary lives until the end of the statement, and nothing is swapped if the import throws.
    entry.In(config).Swap(
        *(type.IsLibrary() ? ImportBinaryLibrary(type, fileName) : ImportBinaryKeyValueStructure(type, fileName)));
}

Owned<IGameConfigEntry> GameConfigImporter::ImportBinaryLibrary(const GameConfigEntryType& type,
                                                                std::string_view fileName) const {
    Owned<IGameConfigEntry> library = ImportPatchedContent(type, fileName);
    const std::string aliasFileName = GameConfigEntryFormat::AliasTableFileName(EntryNameOf(fileName));
    if (Contains(aliasFileName)) {
        // The shared pointer returned by ImportRawBytes lives until the end of this statement,
        // which keeps the bytes alive while they are read.
        GameConfigEntryFormat::ReadAliases(type, *ImportRawBytes(aliasFileName), Cast<GameConfigLibraryBase>(*library));
    }
    return library;
}

Owned<IGameConfigEntry> GameConfigImporter::ImportBinaryKeyValueStructure(const GameConfigEntryType& type,
                                                                          std::string_view fileName) const {
    return ImportPatchedContent(type, fileName);
}

Owned<IGameConfigEntry> GameConfigImporter::ImportPatchedContent(const GameConfigEntryType& type,
                                                                 std::string_view fileName) const {
    const std::string_view entryName = EntryNameOf(fileName);
    Owned<IGameConfigEntry> entry = GameConfigEntryFormat::ReadContent(type, *ImportRawBytes(fileName));
    // The order matters: a later envelope works on what the earlier ones have left.
    for (const GameConfigPatchEnvelope& envelope : _archive.Envelopes()) {
        envelope.PatchEntryContentInPlace(*entry, entryName, type);
    }
    return entry;
}

} // namespace Vantor
