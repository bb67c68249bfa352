// The languages on the device: those that ship with the game, the cache of downloaded ones, and a small state file that
// lists the cache and remembers the player's choices. No damaged file is fatal. For the main thread.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/ids/content_hash.h"
#include "sdk/core/logging/log_channel.h"
#include "sdk/features/localization/localization_language.h"

namespace Vantor {

struct DownloadedLanguageState {
    ContentHash Latest;
    /// Oldest first.
    std::vector<ContentHash> AllVersions;

    bool IsValid() const { return !AllVersions.empty() && AllVersions.back() == Latest; }
};
VANT_DECLARE(DownloadedLanguageState);

struct LocalizationManagerPersistedState {
    static constexpr int32_t CurrentVersion = 1;

    int32_t Version = CurrentVersion;
    /// The player's own choice.
    LanguageId DefaultAppStartLanguage;
    LanguageId MostRecentlyUsedLanguage;
    ContentHash MostRecentlyUsedVersion;
    Nullable<OrderedDictionary<LanguageId, DownloadedLanguageState>> DownloadedLanguages =
        OrderedDictionary<LanguageId, DownloadedLanguageState>();

    bool IsValid() const;
};
VANT_DECLARE(LocalizationManagerPersistedState);

class LanguageStore {
public:
    /// The name of a language in the cache and on the CDN. Ids come from the server and from the state file, so this
    /// throws `ArgumentException` for one that could lead elsewhere in a path or an address.
    static std::string BlobNameOf(LanguageId language,
                                  LocalizationStorageFormat format = LocalizationStorageFormat::Binary);

    LanguageStore(LogChannel log, std::string builtinPath, std::string downloadPath);

    /// Reads the state file, or makes up for it from the cache's files, and lists the built-in languages.
    void Open(LocalizationStorageFormat builtinFormat);

    const std::string& DownloadPath() const { return _downloadPath; }
    const LocalizationManagerPersistedState& State() const { return _state; }
    const OrderedDictionary<LanguageId, ContentHash>& BuiltinLanguages() const { return _builtinLanguages; }
    const OrderedDictionary<LanguageId, DownloadedLanguageState>& DownloadedLanguages() const {
        return *_state.DownloadedLanguages;
    }

    Nullable<ContentHash> BuiltinVersion(LanguageId language) const;
    /// Oldest first.
    std::vector<ContentHash> DownloadedVersions(LanguageId language) const;
    bool HasDownloaded(LanguageId language, ContentHash version) const;

    // Null, with the reason in the log, when the file cannot be read or parsed.
    Shared<const LocalizationLanguage> LoadBuiltin(LanguageId language) const;
    Shared<const LocalizationLanguage> LoadDownloaded(LanguageId language, ContentHash version) const;

    // These reach the state file with the next `PersistIfDirty`.
    void AddDownloaded(LanguageId language, ContentHash version);
    void RemoveDownloaded(LanguageId language, ContentHash version);
    void SetAppStartLanguage(LanguageId language);
    void SetMostRecentlyUsed(LanguageId language, ContentHash version);

    /// After a failed write the next call tries again.
    void PersistIfDirty();

private:
    bool TryReadState();
    void ScanDownloads();
    void ScanBuiltins();
    std::string StatePath() const;
    std::string DownloadedPath(LanguageId language, ContentHash version) const;

    const LogChannel _log;
    const std::string _builtinPath;
    const std::string _downloadPath;
    LocalizationStorageFormat _builtinFormat = LocalizationStorageFormat::Binary;
    OrderedDictionary<LanguageId, ContentHash> _builtinLanguages;
    LocalizationManagerPersistedState _state;
    bool _isDirty = false;
};

} // namespace Vantor
