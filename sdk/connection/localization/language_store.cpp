/*
 * Keeps track of which language files exist, builtin and downloaded, and loads them on demand.
 * `Open` comes first: it restores the saved record of downloads or rebuilds it from the download
 * folder, then indexes the builtin languages. Later changes alter the record in memory and mark it
 * dirty, and `PersistIfDirty` writes it out. Files that cannot be read or parsed are logged and
 * come back as null, so a damaged file costs one language and not the start of the app.
 */
#include "sdk/connection/localization/language_store.h"

#include <algorithm>

#include "sdk/config/archive/config_archive.h"
#include "sdk/config/delivery/blob_provider.h"
#include "sdk/connection/credentials/atomic_file_read_write_util.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/function_ref.h"
#include "sdk/features/localization/localization_language_provider.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {
namespace {

// Lies directly in the download folder. `ScanDownloads` lists just the folders at that level, so
// it does not take this file for a language.
constexpr std::string_view StateFileName = "VantorPersistedState.dat";

std::string ExtensionOf(LocalizationStorageFormat format) {
    return Format(".{0}", LocalizationLanguageProvider::GetConfigNameExtension(format));
}

/// Null for a name that is not that of a language in this format.
LanguageId LanguageOfFile(std::string_view name, LocalizationStorageFormat format) {
    const std::string extension = ExtensionOf(format);
    // The `<=` also refuses a name that is nothing but the extension. With an extension `.abc`,
    // `en.abc` gives `en`, while `.abc` alone gives null instead of an empty language.
    if (name.size() <= extension.size() || !name.ends_with(extension)) return nullptr;
    return LanguageId::FromString(name.substr(0, name.size() - extension.size()));
}

// Turns the exception into null, so that one stray file in a folder is skipped and does not end
// the whole scan.
Nullable<ContentHash> TryParseVersion(std::string_view text) {
    try {
        return ContentHash::ParseString(text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The id becomes part of a file path, where a separator or `..` could lead out of the folder.
// `pt-BR` passes; `../x`, `a/b` and `a..b` do not.
bool IsPlainName(std::string_view id) {
    // Takes an unsigned char because a plain one may be signed: the bytes of non-ASCII letters
    // would then be negative and count as control characters.
    const auto isControl = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
    return !id.empty() && id.find_first_of("/\\?#") == id.npos && id.find("..") == id.npos &&
           std::ranges::none_of(id, isControl);
}

// The path comes as a function so that it is built inside the first `try`: an id that `BlobNameOf`
// refuses is logged like a failed read. Reading and parsing are caught apart, so the log tells a
// missing file from a damaged one.
Shared<const LocalizationLanguage> Load(const LogChannel& log, LanguageId language, ContentHash version,
                                        LocalizationStorageFormat format, FunctionRef<std::string()> path) {
    std::vector<uint8_t> bytes;
    try {
        bytes = FileSystem::Current().ReadAllBytes(path());
    } catch (const std::exception& error) {
        log.Warning("Failure when reading language {Language}:{Version}: {Error}", language, version,
                    DescribeException(error));
        return nullptr;
    }

    try {
        return MakeShared<const LocalizationLanguage>(LocalizationLanguage::FromBytes(language, bytes, format));
    } catch (const std::exception& error) {
        log.Warning("Failure when parsing language {Language}:{Version}: {Error}", language, version,
                    DescribeException(error));
        return nullptr;
    }
}

} // namespace

VANT_CLASS(DownloadedLanguageState, "Vantor.Engine",
    Member(1, Latest),
    Member(2, AllVersions));

// The numbers are the tags of the fields in the saved state. Renumbering them would keep existing
// files from being read correctly.
VANT_CLASS(LocalizationManagerPersistedState, "Vantor.Engine",
    Member(1, Version),
    Member(2, DefaultAppStartLanguage),
    Member(3, MostRecentlyUsedLanguage),
    Member(4, MostRecentlyUsedVersion),
    Member(6, DownloadedLanguages));

// One bad language or another version rejects the whole state, and `Open` rebuilds it. The null
// test must precede the walk over the values, and the other methods rely on it when they
// dereference `DownloadedLanguages`.
bool LocalizationManagerPersistedState::IsValid() const {
    return Version == CurrentVersion && DownloadedLanguages &&
           std::ranges::all_of(DownloadedLanguages->Values(), &DownloadedLanguageState::IsValid);
}

std::string LanguageStore::BlobNameOf(LanguageId language, LocalizationStorageFormat format) {
    if (language == nullptr || !IsPlainName(language.Value())) {
        throw ArgumentException(Format("'{0}' cannot name a language", language), "language");
    }
    return language.ToString() + ExtensionOf(format);
}

LanguageStore::LanguageStore(LogChannel log, std::string builtinPath, std::string downloadPath)
    : _log(std::move(log)), _builtinPath(std::move(builtinPath)), _downloadPath(std::move(downloadPath)) {}

void LanguageStore::Open(LocalizationStorageFormat builtinFormat) {
    _builtinFormat = builtinFormat;
    // A state read from disk needs no saving, but a rebuilt one does. Rebuilding recovers the
    // downloads alone, since the folder does not tell the app-start or most recently used
    // language.
    if (!TryReadState()) {
        ScanDownloads();
        _isDirty = true;
    }
    // Runs at each open, because the builtin languages are not part of the saved state.
    ScanBuiltins();
}

// A missing, undecodable or invalid file gives false alike. `_state` is assigned only after the
// checks, so a failure leaves it untouched.
bool LanguageStore::TryReadState() {
    const auto bytes = AtomicFileReadWriteUtil::TryReadBlob(StatePath());
    if (!bytes) return false;

    try {
        auto state = VantSerialization::DeserializeTagged<Nullable<LocalizationManagerPersistedState>>(
            *bytes, VantSerializationFlags::IncludeAll);
        if (!state || !state->IsValid()) return false;
        _state = std::move(*state);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Expects one folder per language, named like its blob, holding files named by version. If listing
// fails midway, the versions found so far stay in the record.
void LanguageStore::ScanDownloads() {
    try {
        FileSystem& files = FileSystem::Current();
        // On a first run the folder may not exist; creating it makes the listing come back empty
        // instead of failing.
        files.CreateDirectory(_downloadPath);
        for (const std::string& folder : files.ListDirectories(_downloadPath)) {
            const LanguageId language = LanguageOfFile(folder, LocalizationStorageFormat::Binary);
            if (language == nullptr) continue;

            for (const std::string& file : files.ListFiles(JoinPath(_downloadPath, folder))) {
                // `AddDownloaded` makes each new version the latest, so after a scan `Latest` is
                // the one listed last, whatever its age.
                if (const auto version = TryParseVersion(file)) AddDownloaded(language, *version);
            }
        }
    } catch (const std::exception& error) {
        _log.Warning("Failed to scan l8n download cache directory, ignoring. Got: {Exception}",
                     DescribeException(error));
    }
}

// Takes names and versions from the archive's index without opening a language file. If a language
// occurs twice, the later entry wins.
void LanguageStore::ScanBuiltins() {
    try {
        for (const auto& [name, hash] : ConfigArchive::ReadDirectoryIndex(_builtinPath).Entries) {
            const LanguageId language = LanguageOfFile(name, _builtinFormat);
            if (language != nullptr) _builtinLanguages.AddOrReplace(language, hash);
        }
    } catch (const std::exception& error) {
        _log.Warning("Failed to scan builtin languages, ignoring. Got: {Exception}", DescribeException(error));
    }
}

Nullable<ContentHash> LanguageStore::BuiltinVersion(LanguageId language) const {
    const ContentHash* version = _builtinLanguages.TryGetValue(language);
    return version ? Nullable<ContentHash>(*version) : nullptr;
}

// Returns a copy, so a caller can loop over it while calling `RemoveDownloaded`.
std::vector<ContentHash> LanguageStore::DownloadedVersions(LanguageId language) const {
    const DownloadedLanguageState* downloaded = DownloadedLanguages().TryGetValue(language);
    return downloaded ? downloaded->AllVersions : std::vector<ContentHash>();
}

bool LanguageStore::HasDownloaded(LanguageId language, ContentHash version) const {
    return std::ranges::count(DownloadedVersions(language), version) > 0;
}

// Call this for a language that has a `BuiltinVersion`: the version is looked up before `Load`
// begins, outside its error handling.
Shared<const LocalizationLanguage> LanguageStore::LoadBuiltin(LanguageId language) const {
    return Load(_log, language, _builtinLanguages[language], _builtinFormat,
                [&] { return JoinPath(_builtinPath, BlobNameOf(language, _builtinFormat)); });
}

Shared<const LocalizationLanguage> LanguageStore::LoadDownloaded(LanguageId language, ContentHash version) const {
    return Load(_log, language, version, LocalizationStorageFormat::Binary,
                [&] { return DownloadedPath(language, version); });
}

// Changes the record and not the files. A version already listed changes nothing, not even
// `Latest`: with A and B recorded, adding A again leaves B the latest.
void LanguageStore::AddDownloaded(LanguageId language, ContentHash version) {
    if (HasDownloaded(language, version)) return;

    DownloadedLanguageState& downloaded = _state.DownloadedLanguages->GetOrAdd(language);
    // The version is appended and made `Latest` together, which keeps `Latest` equal to the last
    // entry; `RemoveDownloaded` relies on that order.
    downloaded.AllVersions.push_back(version);
    downloaded.Latest = version;
    _isDirty = true;
}

// With A, B and C recorded, removing C makes B the latest, and removing A leaves C. Removing the
// sole version drops the language's entry.
void LanguageStore::RemoveDownloaded(LanguageId language, ContentHash version) {
    DownloadedLanguageState* downloaded = _state.DownloadedLanguages->TryGetValue(language);
    // A version that is not recorded ends here, so its file is not deleted.
    if (!downloaded || std::erase(downloaded->AllVersions, version) == 0) return;

    try {
        FileSystem::Current().Delete(DownloadedPath(language, version));
    } catch (const std::exception&) {
        // A file that the state no longer lists only takes space.
    }

    // An empty list has no `back()`, so the entry itself goes. `downloaded` must not be used after
    // that.
    if (downloaded->AllVersions.empty()) {
        _state.DownloadedLanguages->Remove(language);
    } else {
        downloaded->Latest = downloaded->AllVersions.back();
    }
    _isDirty = true;
}

void LanguageStore::SetAppStartLanguage(LanguageId language) {
    // `exchange` stores the new value and returns the old, so setting the same language again does
    // not cause a write. `|=` keeps an earlier unsaved change marked.
    _isDirty |= std::exchange(_state.DefaultAppStartLanguage, language) != language;
}

void LanguageStore::SetMostRecentlyUsed(LanguageId language, ContentHash version) {
    // Two statements and not one `||`, which would skip storing the version whenever the language
    // had changed.
    _isDirty |= std::exchange(_state.MostRecentlyUsedLanguage, language) != language;
    _isDirty |= std::exchange(_state.MostRecentlyUsedVersion, version) != version;
}

void LanguageStore::PersistIfDirty() {
    if (!_isDirty) return;
    // A failed write leaves the flag set, so the next call tries again.
    _isDirty = !AtomicFileReadWriteUtil::TryWriteBlob(
        StatePath(), VantSerialization::SerializeTagged(_state, VantSerializationFlags::IncludeAll));
}

std::string LanguageStore::StatePath() const {
    return JoinPath(_downloadPath, StateFileName);
}

std::string LanguageStore::DownloadedPath(LanguageId language, ContentHash version) const {
    // `ScanDownloads` has to read this layout back, the language from the folder and the version
    // from the file name, so change the two together.
    return JoinPath(_downloadPath, StorageBlobProvider::GetStorageFileName(BlobNameOf(language), version));
}

} // namespace Vantor
