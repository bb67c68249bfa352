/*
 * Builds the config archive from the sheets, gathers the texts that belong to it, and writes both
 * out. The order matters: the config is imported back from the fresh archive first, because its
 * language list decides which texts are wanted and in what sequence they are stored. A mismatch
 * between the two throws, so Build returns either complete content or none.
 */
#include "logic/config/build/game_content.h"

#include "logic/config/build/text_sheets.h"
#include "logic/config/shared_game_config.h"
#include "sdk/config/build/full_game_config.h"
#include "sdk/config/build/game_config_build.h"
#include "sdk/config/import/game_config_factory.h"
#include "sdk/config/import/patched_config_archive.h"
#include "sdk/core/files/file_system.h"

namespace GameLogic {

namespace {

ConfigArchive BuildLocalizations(const std::string& textsDirectory, const SharedGameConfig& config,
                                 VantTime createdAt) {
    const std::vector<LocalizationLanguage> languages = ReadTextSheets(textsDirectory);

    // Texts in a language that the config does not offer would never reach a player.
    for (const LocalizationLanguage& language : languages) {
        if (!config.Languages.ContainsKey(language.LanguageId)) {
            throw InvalidDataException(
                Format("The texts in {0} are written in '{1}' too, which sheet Languages does not list", textsDirectory,
                       language.LanguageId));
        }
    }

    std::vector<ConfigArchiveEntry> entries;
    // Walking the config's languages rather than the texts fixes the order of the entries and
    // finds the opposite mismatch. If the sheet lists en and fr but only en has texts, fr throws.
    for (const LanguageId id : config.Languages.Keys()) {
        const auto language = std::ranges::find(languages, id, &LocalizationLanguage::LanguageId);
        if (language == languages.end()) {
            throw InvalidDataException(
                Format("Sheet Languages lists '{0}', which has no texts in {1}", id, textsDirectory));
        }
        entries.push_back(language->ExportBinaryConfigArchiveEntry());
    }
    return {createdAt, std::move(entries)};
}

} // namespace

GameContent GameContent::Build(const std::string& sheetsDirectory, const std::string& textsDirectory,
                               VantTime createdAt) {
    // Files are read within the call, so the task has ended by the time it is returned.
    const Task<ConfigArchive> build = StaticFullGameConfigBuilder::BuildArchiveAsync(
        createdAt, MakeShared<CsvFolderBuilderServices>(sheetsDirectory));
    const ConfigArchive& fullArchive = build.Result();
    return {fullArchive, BuildLocalizations(textsDirectory, *ImportSharedConfig(fullArchive), createdAt)};
}

void GameContent::WriteTo(const std::string& directory) const {
    FileSystem& files = FileSystem::Current();
    Localizations.WriteToDirectory(JoinPath(directory, LocalizationsFolder));
    files.ReplaceAtomically(JoinPath(directory, FullArchiveFile), FullArchive.ToBytes());
    // The shared archive is an entry of the full one, so it is unpacked and stored, not built
    // again; both files then hold the same shared config.
    files.ReplaceAtomically(JoinPath(directory, SharedArchiveFile),
                            FullArchive.GetEntryByName(FullArchiveEntry::SharedArchive).Uncompress());
}

Shared<SharedGameConfig> ImportSharedConfig(const ConfigArchive& archive) {
    if (archive.ContainsEntryWithName(FullArchiveEntry::SharedArchive)) {
        // A full archive carries the shared one as an entry. The nested archive comes back through
        // this same function and, if it has no such entry itself, takes the path below.
        return ImportSharedConfig(ReadNestedArchive(archive, FullArchiveEntry::SharedArchive));
    }
    return GameConfigFactory::Instance()
        .ImportSharedGameConfig(PatchedConfigArchive::WithNoPatches(archive))
        .ShareAs<SharedGameConfig>();
}

} // namespace GameLogic
