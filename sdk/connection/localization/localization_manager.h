// Owns the active language. It starts with one that the device holds, before any contact with the server; learns from a
// session which versions are current; downloads those on request or by itself; and switches when told to.
//
// For the main thread, on which downloads also end. Only parsing and storing a download happen on a worker.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "sdk/connection/localization/language_store.h"
#include "sdk/connection/localization/localization_delegate.h"
#include "sdk/connection/supervisor/connection_services.h"
#include "sdk/core/http/cdn_address.h"

namespace Vantor {

class BasicMessageDispatcher;
class IPlayerModelBase;
class ISharedGameConfig;
namespace SessionProtocol {
struct SessionStartSuccess;
}

struct LanguageStatus {
    LanguageId Language;
    Nullable<ContentHash> BuiltinVersion;
    /// The session's version if it is in the cache, else the newest there.
    Nullable<ContentHash> LatestDownloadedVersion;
    /// Null without a session.
    Nullable<ContentHash> LatestVersionAvailableForDownload;

    Nullable<ContentHash> LatestVersionOnDevice() const;
    bool HasUpdateAvailable() const;
};

VANT_ENUM(LocalizationDownloadStatus, NotDownloaded = 0, Downloading = 1, DownloadFailed = 2, DownloadComplete = 3);

/// Must be owned by a `std::shared_ptr`.
class VantorLocalizationManager final : public ISessionLocalization,
                                        public std::enable_shared_from_this<VantorLocalizationManager> {
public:
    /// How long the manager leaves a version alone after failing to download it.
    static constexpr VantDuration FailedDownloadCooldown = VantDuration::FromMinutes(5);

    /// The scheduler and the HTTP client must outlive every download.
    struct Environment {
        Vantor::Scheduler& Scheduler;
        IHttpClient& Http;
        LogChannel Log;
        std::string BuiltinPath;
        std::string DownloadPath;
        // Asked when a download begins.
        std::function<VantorCdnAddress()> CdnAddress;
        std::function<ConnectionConfig()> FetchSettings;
    };

    /// One version of one language on its way to the device. It is complete from the start if it was there already.
    class LocalizationDownload final : public ILocalizationDownload {
    public:
        LocalizationDownload(std::weak_ptr<VantorLocalizationManager> manager, LanguageId language, ContentHash version,
                             Task<Shared<const LocalizationLanguage>> task);

        const LanguageId Language;
        const ContentHash Version;

        DownloadStatus Status() const override { return _download.Status(); }
        // Both throw `InvalidOperationException` until the download has completed.
        Shared<const LocalizationLanguage> GetResult() const;
        /// Throws, too, when the delegate refuses the language or fails to switch to it.
        void SetAsActiveLocalization() override;

    private:
        std::weak_ptr<VantorLocalizationManager> _manager;
        DownloadTaskWrapper<Shared<const LocalizationLanguage>> _download;
    };

    VantorLocalizationManager(std::shared_ptr<IVantorLocalizationDelegate> delegate, Environment environment);

    IVantorLocalizationDelegate& Delegate() const { return *_delegate; }
    /// Null until `AfterSDKInit` has chosen one.
    const Shared<const LocalizationLanguage>& ActiveLanguage() const { return _active.Texts; }
    LanguageId ActiveLocalizationLanguage() const override { return _active.Language; }
    ContentHash ActiveLocalizationVersion() const override { return _active.Version; }
    /// Those on the device or on offer, as far as the session's config has them.
    const OrderedDictionary<LanguageId, LanguageStatus>& Languages() const { return _languages; }

    /// Activates the start-up language. Throws `InvalidOperationException` when none loads and the delegate needs one.
    void AfterSDKInit();
    void Start(BasicMessageDispatcher& dispatcher);
    /// Downloads that still run end in the cache, but the delegate hears nothing of them.
    void Stop();
    void OnSessionStart(const SessionProtocol::SessionStartSuccess& sessionStart, const IPlayerModelBase& player);

    /// The result is a `LocalizationDownload`.
    std::unique_ptr<ILocalizationDownload> BeginFetchLanguage(LanguageId language, ContentHash version,
                                                              CancellationToken token = {}) override;
    /// Switches to a version on the device and tells the server; false if that fails. Throws
    /// `InvalidOperationException` for a language that is not among `Languages`.
    bool SetCurrentLanguage(LanguageId language, ContentHash version);
    void SetAppStartLanguage(LanguageId language);

private:
    struct LoadedLanguage {
        LanguageId Language;
        ContentHash Version;
        Shared<const LocalizationLanguage> Texts;
    };

    struct DownloadStatusHistory {
        LocalizationDownloadStatus Status = LocalizationDownloadStatus::NotDownloaded;
        VantTime Since;
    };
    using DownloadKey = std::pair<LanguageId, ContentHash>;
    using LanguageTask = Task<Shared<const LocalizationLanguage>>;

    // localization_manager_startup.cpp
    void ActivateStartupLanguage();
    bool TryStartWithRemembered(LanguageId language);
    bool TryStartWithAnyVersion(LanguageId language, Nullable<ContentHash> requiredVersion = nullptr);
    bool TryStartWithBuiltin(LanguageId language, bool isLastResort);
    bool TryStartWith(const LoadedLanguage& loaded, bool isLastResort);
    LanguageId ChooseAmong(const OrderedSet<LanguageId>& languages);

    // localization_manager_downloads.cpp
    Shared<const LocalizationLanguage> TryLoadFromDevice(LanguageId language, ContentHash version);
    static LanguageTask DownloadAsync(std::shared_ptr<VantorLocalizationManager> self, LanguageId language,
                                      ContentHash version, CancellationToken token);
    static LanguageTask FetchOnceAsync(std::shared_ptr<VantorLocalizationManager> self, VantorCdnAddress cdn,
                                       LanguageId language, ContentHash version);
    void ActivateDownload(const LoadedLanguage& loaded);
    void RecordDownload(const DownloadKey& key, LocalizationDownloadStatus status);
    LocalizationDownloadStatus DownloadStatusOf(const DownloadKey& key) const;
    bool MayDownloadAutomatically(const DownloadKey& key) const;
    void RunAutoBehavior();
    void DownloadOneMissingLanguage();

    /// On failure gives the delegate's exception, with the previous language active again.
    std::exception_ptr TrySwitchTo(const LoadedLanguage& loaded);
    void Discard(LanguageId language, ContentHash version);
    void UpdateStatus();
    LanguageStatus StatusOf(LanguageId language) const;

    const std::shared_ptr<IVantorLocalizationDelegate> _delegate;
    const Environment _environment;
    const LogChannel _log;
    LanguageStore _store;
    LoadedLanguage _active;
    OrderedDictionary<LanguageId, LanguageStatus> _languages;
    std::map<DownloadKey, DownloadStatusHistory> _downloadHistory;

    Shared<const ISharedGameConfig> _sessionGameConfig;
    OrderedDictionary<LanguageId, ContentHash> _sessionVersions;
    Subscription _versionUpdates;
    bool _isStopped = false;
};

} // namespace Vantor
