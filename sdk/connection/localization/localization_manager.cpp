#include "sdk/connection/localization/localization_manager.h"

#include "sdk/config/shared_game_config_base.h"
#include "sdk/connection/messages/message_dispatcher.h"
#include "sdk/connection/messages/session_messages.h"
#include "sdk/connection/messages/session_protocol_messages.h"
#include "sdk/model/player/player_model_base.h"

namespace Vantor {

Nullable<ContentHash> LanguageStatus::LatestVersionOnDevice() const {
    return LatestDownloadedVersion ? LatestDownloadedVersion : BuiltinVersion;
}

bool LanguageStatus::HasUpdateAvailable() const {
    return LatestVersionAvailableForDownload && LatestVersionAvailableForDownload != LatestDownloadedVersion &&
           LatestVersionAvailableForDownload != BuiltinVersion;
}

VantorLocalizationManager::VantorLocalizationManager(std::shared_ptr<IVantorLocalizationDelegate> delegate,
                                                     Environment environment)
    : _delegate(std::move(delegate)),
      _environment(std::move(environment)),
      _log(_environment.Log),
      _store(_log, _environment.BuiltinPath, _environment.DownloadPath) {}

void VantorLocalizationManager::AfterSDKInit() {
    _store.Open(_delegate->BuiltinFormat());
    ActivateStartupLanguage();
    _store.PersistIfDirty();
    UpdateStatus();
}

void VantorLocalizationManager::Start(BasicMessageDispatcher& dispatcher) {
    _isStopped = false;
    _versionUpdates =
        dispatcher.AddListener<UpdateLocalizationVersions>([this](const UpdateLocalizationVersions& update) {
            _sessionVersions = update.LocalizationVersions.OrEmpty();
            UpdateStatus();
        });
}

void VantorLocalizationManager::Stop() {
    _isStopped = true;
    _versionUpdates.Reset();
    _sessionGameConfig = nullptr;
}

void VantorLocalizationManager::OnSessionStart(const SessionProtocol::SessionStartSuccess& sessionStart,
                                               const IPlayerModelBase& player) {
    if (player.LanguageSelectionSource == LanguageSelectionSource::UserSelected && player.Language) {
        SetAppStartLanguage(player.Language->LanguageId);
    }
    _sessionGameConfig = player.GameConfig;
    _sessionVersions = sessionStart.LocalizationVersions.OrEmpty();
    UpdateStatus();
}

void VantorLocalizationManager::SetAppStartLanguage(LanguageId language) {
    _store.SetAppStartLanguage(language);
    _store.PersistIfDirty();
}

bool VantorLocalizationManager::SetCurrentLanguage(LanguageId language, ContentHash version) {
    if (!_languages.ContainsKey(language)) throw InvalidOperationException(Format("unknown language {0}", language));

    std::exception_ptr switchError;
    const auto trySelect = [&](Shared<const LocalizationLanguage> texts) {
        switchError = TrySwitchTo({language, version, std::move(texts)});
        if (switchError) return false;

        const LanguageInfo* info = _sessionGameConfig ? _sessionGameConfig->TryGetLanguageInfo(language) : nullptr;
        if (info) _delegate->EnqueueSelectLanguageAction(*info, version);
        return true;
    };

    const Nullable<ContentHash> builtinVersion = _store.BuiltinVersion(language);
    if (builtinVersion == version) {
        if (const auto texts = _store.LoadBuiltin(language); !texts) {
            _log.Warning("Could not load builtin language {Language}:{Version}. Ignoring.", language, version);
        } else if (trySelect(texts)) {
            return true;
        }
    }
    if (_store.HasDownloaded(language, version)) {
        if (const auto texts = _store.LoadDownloaded(language, version); !texts) {
            _log.Warning("Could not load language {Language}:{Version}. Removing.", language, version);
            Discard(language, version);
        } else if (trySelect(texts)) {
            return true;
        }
    }

    if (switchError) _log.Warning("Exception while setting current language: {Error}", DescribeException(switchError));
    _log.Warning(
        "Could not set current language to {Language}:{Version}. No suitable builtin version, nor in DL cache. "
        "Version builtin: {BuiltinVersion}, versions in DL cache: [{DLCacheVersions}]",
        language, version, builtinVersion ? builtinVersion->ToString() : std::string(),
        Join(", ", _store.DownloadedVersions(language)));
    return false;
}

std::exception_ptr VantorLocalizationManager::TrySwitchTo(const LoadedLanguage& loaded) {
    const LoadedLanguage previous = std::exchange(_active, loaded);
    try {
        _delegate->OnActiveLanguageChanged();
    } catch (const std::exception& error) {
        _log.Warning("Failure when switching to language {Language}:{Version}, rolling back: {Error}", loaded.Language,
                     loaded.Version, DescribeException(error));
        _active = previous;
        try {
            _delegate->OnActiveLanguageChanged();
        } catch (const std::exception& rollbackError) {
            _log.Warning("Failure when rolling back to language {Language}:{Version}: {Error}", previous.Language,
                         previous.Version, DescribeException(rollbackError));
        }
        return std::current_exception();
    }

    _store.SetMostRecentlyUsed(loaded.Language, loaded.Version);
    _store.PersistIfDirty();
    return nullptr;
}

void VantorLocalizationManager::Discard(LanguageId language, ContentHash version) {
    _store.RemoveDownloaded(language, version);
    _store.PersistIfDirty();
}

void VantorLocalizationManager::UpdateStatus() {
    OrderedDictionary<LanguageId, LanguageStatus> languages;
    const auto addAll = [&](const auto& byLanguage) {
        for (const LanguageId language : byLanguage.Keys()) {
            if (_sessionGameConfig && !_sessionGameConfig->TryGetLanguageInfo(language)) continue;
            languages.AddIfAbsent(language, StatusOf(language));
        }
    };
    addAll(_store.BuiltinLanguages());
    addAll(_store.DownloadedLanguages());
    addAll(_sessionVersions);
    _languages = std::move(languages);

    RunAutoBehavior();
    _delegate->OnLanguagesChanged();
}

LanguageStatus VantorLocalizationManager::StatusOf(LanguageId language) const {
    LanguageStatus status{.Language = language, .BuiltinVersion = _store.BuiltinVersion(language)};
    if (const DownloadedLanguageState* downloaded = _store.DownloadedLanguages().TryGetValue(language)) {
        status.LatestDownloadedVersion = downloaded->Latest;
    }
    if (const ContentHash* current = _sessionVersions.TryGetValue(language)) {
        status.LatestVersionAvailableForDownload = *current;
        if (_store.HasDownloaded(language, *current)) status.LatestDownloadedVersion = *current;
    }
    return status;
}

} // namespace Vantor
