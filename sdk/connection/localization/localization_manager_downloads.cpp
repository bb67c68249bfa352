// Fetching languages from the CDN, on request and as the delegate's flags ask.
#include <algorithm>

#include "sdk/config/delivery/http_blob_provider.h"
#include "sdk/connection/localization/localization_manager.h"
#include "sdk/core/files/disk_blob_storage.h"

namespace Vantor {

using LocalizationDownload = VantorLocalizationManager::LocalizationDownload;

LocalizationDownload::LocalizationDownload(std::weak_ptr<VantorLocalizationManager> manager, LanguageId language,
                                           ContentHash version, Task<Shared<const LocalizationLanguage>> task)
    : Language(language), Version(version), _manager(std::move(manager)), _download(std::move(task)) {}

Shared<const LocalizationLanguage> LocalizationDownload::GetResult() const {
    if (Status().Code != DownloadStatus::StatusCode::Completed) {
        throw InvalidOperationException("invalid state, not completed");
    }
    return _download.GetResult();
}

void LocalizationDownload::SetAsActiveLocalization() {
    const LoadedLanguage loaded{Language, Version, GetResult()};
    if (const auto manager = _manager.lock()) manager->ActivateDownload(loaded);
}

std::unique_ptr<ILocalizationDownload> VantorLocalizationManager::BeginFetchLanguage(LanguageId language,
                                                                                     ContentHash version,
                                                                                     CancellationToken token) {
    const Shared<const LocalizationLanguage> texts = TryLoadFromDevice(language, version);
    return std::make_unique<LocalizationDownload>(
        weak_from_this(), language, version,
        texts ? CompletedTask(texts) : DownloadAsync(shared_from_this(), language, version, std::move(token)));
}

Shared<const LocalizationLanguage> VantorLocalizationManager::TryLoadFromDevice(LanguageId language,
                                                                                ContentHash version) {
    if (language == nullptr) return nullptr;

    if (_store.BuiltinVersion(language) == version) {
        if (const auto texts = _store.LoadBuiltin(language)) return texts;
    }
    if (_store.HasDownloaded(language, version)) {
        if (const auto texts = _store.LoadDownloaded(language, version)) return texts;
        _log.Warning("Could not load downloaded language {Language}:{Version}. Removing.", language, version);
        Discard(language, version);
    }
    return nullptr;
}

auto VantorLocalizationManager::DownloadAsync(std::shared_ptr<VantorLocalizationManager> self, LanguageId language,
                                              ContentHash version, CancellationToken token) -> LanguageTask {
    const DownloadKey key{language, version};
    const Environment& environment = self->_environment;
    self->_log.Debug("Starting CDN fetch of {Language} : {ConfigVersion}", language, version);
    self->RecordDownload(key, LocalizationDownloadStatus::Downloading);

    try {
        // Trying again would not make an unusable id any better.
        LanguageStore::BlobNameOf(language);
        co_return co_await DownloadWithRetriesAsync(
            environment.Scheduler,
            FetchRetryPolicy::For(FetchSubject::Localization, self->_log, environment.FetchSettings()),
            [self, cdn = environment.CdnAddress(), language, version] {
                return FetchOnceAsync(self, cdn, language, version);
            },
            token);
    } catch (const OperationCanceledException&) {
        // Left as it is, the pair would hold up every automatic download.
        if (self->DownloadStatusOf(key) == LocalizationDownloadStatus::Downloading) self->_downloadHistory.erase(key);
        throw;
    } catch (...) {
        self->RecordDownload(key, LocalizationDownloadStatus::DownloadFailed);
        throw;
    }
}

auto VantorLocalizationManager::FetchOnceAsync(std::shared_ptr<VantorLocalizationManager> self, VantorCdnAddress cdn,
                                               LanguageId language, ContentHash version) -> LanguageTask {
    Scheduler& scheduler = self->_environment.Scheduler;
    const std::string name = LanguageStore::BlobNameOf(language);
    HttpBlobProvider provider(self->_environment.Http, scheduler,
                              cdn.GetSubdirectoryAddress("GameConfig").GetSubdirectoryAddress("Localizations"));
    const Task<std::optional<IBlobProvider::Blob>> request = provider.GetAsync(name, version);
    co_await request;

    const auto texts = co_await scheduler.Run([=, folder = self->_store.DownloadPath()] {
        const IBlobProvider::Blob& bytes = request.Result().value();
        const auto parsed = MakeShared<const LocalizationLanguage>(
            LocalizationLanguage::FromBytes(language, bytes, LocalizationStorageFormat::Binary));

        const Task<bool> put =
            DiskBlobStorage(folder).PutAsync(StorageBlobProvider::GetStorageFileName(name, version), bytes);
        if (put.Error() || !put.Result()) throw IOException("could not write localization to cache");
        return parsed;
    });

    self->_store.AddDownloaded(language, version);
    self->_store.PersistIfDirty();
    self->RecordDownload({language, version}, LocalizationDownloadStatus::DownloadComplete);
    // Posted, so that what the delegate throws does not fail a download that has succeeded.
    scheduler.MainThread()->Post([self] {
        if (!self->_isStopped) self->UpdateStatus();
    });
    co_return texts;
}

void VantorLocalizationManager::ActivateDownload(const LoadedLanguage& loaded) {
    try {
        if (!_delegate->ValidateLanguage(*loaded.Texts)) throw InvalidOperationException("download validation failed");
    } catch (const std::exception&) {
        _log.Warning("Could not load downloaded language {Language}:{Version}. Removing.", loaded.Language,
                     loaded.Version);
        Discard(loaded.Language, loaded.Version);
        throw;
    }

    if (const std::exception_ptr error = TrySwitchTo(loaded)) std::rethrow_exception(error);
}

void VantorLocalizationManager::RecordDownload(const DownloadKey& key, LocalizationDownloadStatus status) {
    _downloadHistory[key] = {status, VantTime::Now()};
}

LocalizationDownloadStatus VantorLocalizationManager::DownloadStatusOf(const DownloadKey& key) const {
    const auto history = _downloadHistory.find(key);
    return history == _downloadHistory.end() ? LocalizationDownloadStatus::NotDownloaded : history->second.Status;
}

bool VantorLocalizationManager::MayDownloadAutomatically(const DownloadKey& key) const {
    const LocalizationDownloadStatus status = DownloadStatusOf(key);
    if (status != LocalizationDownloadStatus::DownloadFailed)
        return status == LocalizationDownloadStatus::NotDownloaded;
    return VantTime::Now() - _downloadHistory.at(key).Since > FailedDownloadCooldown;
}

void VantorLocalizationManager::RunAutoBehavior() {
    using enum LocalizationManagerAutoBehaviorFlag;
    const LocalizationManagerAutoBehaviorFlag flags = _delegate->AutoFlags();
    const LanguageStatus active = _languages.GetValueOrDefault(_active.Language);

    if (HasFlag(flags, DownloadActiveLanguageUpdates) && active.HasUpdateAvailable()) {
        const ContentHash available = *active.LatestVersionAvailableForDownload;
        if (MayDownloadAutomatically({active.Language, available})) BeginFetchLanguage(active.Language, available);
    }

    const Nullable<ContentHash> onDevice = active.LatestVersionOnDevice();
    if (HasFlag(flags, HotUpdateActiveLanguageUpdates) && onDevice && *onDevice != _active.Version) {
        SetCurrentLanguage(active.Language, *onDevice);
    }

    if (HasFlag(flags, DownloadSomeVersionOfAllLanguages)) DownloadOneMissingLanguage();
}

void VantorLocalizationManager::DownloadOneMissingLanguage() {
    const auto isRunning = [](const auto& entry) {
        return entry.second.Status == LocalizationDownloadStatus::Downloading;
    };
    if (std::ranges::any_of(_downloadHistory, isRunning)) return;

    for (const LanguageStatus& status : _languages.Values()) {
        const Nullable<ContentHash>& available = status.LatestVersionAvailableForDownload;
        if (status.LatestVersionOnDevice() || !available) continue;
        if (!MayDownloadAutomatically({status.Language, *available})) continue;

        BeginFetchLanguage(status.Language, *available);
        return;
    }
}

} // namespace Vantor
