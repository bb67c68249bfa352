/*
 * Fetches a config archive and its patches by version, and builds the game config from them. A
 * download moves to a worker thread, tries the disk cache, and only on a miss goes to the CDN with
 * retries; what arrives is verified and then stored for the next time. Offline mode reads a
 * built-in archive instead and refuses patches. Cache lookup trouble is logged and treated as a
 * miss, while other failures reach the caller as exceptions.
 */
#include "sdk/connection/supervisor/config_downloader.h"

#include "sdk/config/delivery/http_blob_provider.h"
#include "sdk/config/import/game_config_factory.h"
#include "sdk/config/shared_game_config_base.h"
#include "sdk/core/files/disk_blob_storage.h"
#include "sdk/core/text/format.h"

namespace Vantor {
namespace {

/// What the log says when the disk cache lets a download down.
struct CacheWarnings {
    // Each text must keep its `{Error}` placeholder, which the logging calls fill with the current
    // exception.
    std::string_view LookupFailed;
    std::string_view Unreadable;
    std::string_view DeleteFailed;
};

constexpr CacheWarnings ArchiveCacheWarnings{
    "ConfigArchive disk lookup failed: {Error}",
    "Failed to read ConfigArchive from cache. Purging: {Error}",
    "Failed to delete ConfigArchive from cache: {Error}",
};
constexpr CacheWarnings PatchesCacheWarnings{
    "GameConfigSpecializationPatches disk lookup failed: {Error}",
    "Failed to read GameConfigSpecializationPatches from cache. Purging: {Error}",
    "Failed to delete GameConfigSpecializationPatches from cache: {Error}",
};

/// A blob that is read as a `T`, with `T::FromBytes`.
struct BlobRequest {
    // Points at one of the constants above, which live as long as the program, so a request can be
    // copied freely into tasks.
    const CacheWarnings* Warnings;
    std::string Name;
    ContentHash Version;
    // Goes only to the HTTP provider. It is not part of the cache file name, so requests that
    // differ in the suffix alone share one cached file.
    std::string UrlSuffix;

    std::string CacheFileName() const { return StorageBlobProvider::GetStorageFileName(Name, Version); }
};

// A blob is named by its version, so bytes of another version are a damaged or a wrong answer, never the blob.
void VerifyNamedVersion(const ConfigArchive& archive, const BlobRequest& request, std::string_view source) {
    archive.VerifyContent(request.Version, source);
}

void VerifyNamedVersion(const GameConfigSpecializationPatches& patches, const BlobRequest& request,
                        std::string_view source) {
    // Only the version that the patches state about themselves is compared here, whereas an
    // archive has its content verified.
    if (patches.Version != request.Version) {
        throw InvalidDataException(Format("Config patches {0} say that they are version {1}, not {2}", source,
                                          patches.Version, request.Version));
    }
}

template <class T>
T ReadVerified(const IBlobProvider::Blob& bytes, const BlobRequest& request, std::string_view source) {
    // Parsing comes first because the checks work on the parsed object. Either step may throw, and
    // the callers treat both alike.
    T parsed = T::FromBytes(bytes);
    VerifyNamedVersion(parsed, request, source);
    return parsed;
}

DiskBlobStorage OpenCache(const ConfigDownloader& downloader) {
    return DiskBlobStorage(JoinPath(downloader.PersistentDataPath, ConfigDownloader::CacheFolderName));
}

void Purge(const ConfigDownloader& downloader, const BlobRequest& request) {
    try {
        // `Result` waits for the deletion to finish, which is one reason why `Download` first
        // moves to a worker.
        OpenCache(downloader).DeleteAsync(request.CacheFileName()).Result();
    } catch (const std::exception&) {
        // A failed deletion is only logged, since the caller goes on to the CDN in any case and a
        // good download is written under the same file name.
        downloader.Retries.Log.Warning(request.Warnings->DeleteFailed, std::current_exception());
    }
}

template <class T>
std::optional<T> TryReadFromCache(const ConfigDownloader& downloader, const BlobRequest& request) {
    const LogChannel& log = downloader.Retries.Log;
    std::optional<IBlobProvider::Blob> bytes;
    try {
        bytes = std::move(OpenCache(downloader).GetAsync(request.CacheFileName()).Result());
    } catch (const std::exception&) {
        // `bytes` stays empty after an exception, so a failed lookup continues as an ordinary
        // miss.
        log.Warning(request.Warnings->LookupFailed, std::current_exception());
    }
    // A file that is not there is the normal first-time case and gives no warning.
    if (!bytes) return std::nullopt;

    try {
        return ReadVerified<T>(*bytes, request, JoinPath(ConfigDownloader::CacheFolderName, request.CacheFileName()));
    } catch (const std::exception&) {
        log.Warning(request.Warnings->Unreadable, std::current_exception());
        // Without the purge, the damaged file would be read and rejected again on each later
        // lookup until a download replaced it.
        Purge(downloader, request);
        return std::nullopt;
    }
}

// One try. The parameters are taken by value, because a coroutine that has suspended may outlive
// the caller's arguments.
template <class T>
Task<T> FetchFromCdn(ConfigDownloader downloader, BlobRequest request) {
    HttpBlobProvider cdn(downloader.Http, downloader.Scheduler,
                         downloader.CdnAddress.GetSubdirectoryAddress(ConfigDownloader::CdnFolderName),
                         request.UrlSuffix);
    // Two statements: g++ cannot deduce the type of a member call on a parenthesized co_await.
    const auto fetched = co_await cdn.GetAsync(request.Name, request.Version);
    const IBlobProvider::Blob bytes = fetched.value();

    // Checked before it is stored, so that a damaged or a wrong download cannot spoil the tries that follow.
    T parsed = ReadVerified<T>(bytes, request, request.CacheFileName());
    // The raw bytes are stored, not the parsed object, so a later cache read runs through the same
    // `ReadVerified` as a download.
    co_await OpenCache(downloader).PutAsync(request.CacheFileName(), bytes);
    co_return parsed;
}

template <class T>
Task<T> Download(ConfigDownloader downloader, BlobRequest request, CancellationToken token) {
    // The cache lookup blocks on its result, so it must not run on the thread of the caller.
    co_await SwitchTo(downloader.Scheduler.Workers());
    // A cached blob is verified against the requested version, so a hit needs no question to the
    // CDN.
    if (std::optional<T> cached = TryReadFromCache<T>(downloader, request)) co_return std::move(*cached);

    // The lambda holds its own copies and starts a new fetch at each call, so every try begins
    // afresh with a provider of its own.
    const auto fetch = [downloader, request] { return FetchFromCdn<T>(downloader, request); };
    co_return co_await DownloadWithRetriesAsync(downloader.Scheduler, downloader.Retries, fetch, token);
}

Task<ConfigArchive> ReadBuiltInArchive(std::string path, ContentHash version) {
    ConfigArchive archive = ConfigArchive::FromFile(path);
    // The stated version is compared first, so that asking for another version gives a message
    // that names both. The content is verified only once the versions agree.
    if (archive.Version() != version) {
        throw InvalidOperationException(
            Format("Attempted to use offline server with invalid config version ({0}): can only use current {1}",
                   version, archive.Version()));
    }
    archive.VerifyContent(version, path);
    co_return archive;
}

Task<ConfigDownloader::MaybePatches> DownloadPatches(ConfigDownloader downloader, ContentHash version,
                                                     CancellationToken token) {
    // Tested before offline mode, so that a config without patches can still be loaded offline.
    if (version == ContentHash::None) co_return std::nullopt;
    if (downloader.IsOfflineMode) throw InvalidOperationException("offline mode does not support patching");

    // The URL suffix is left out and so stays empty.
    const BlobRequest request{&PatchesCacheWarnings, std::string(ConfigDownloader::PatchesName), version};
    co_return co_await Download<GameConfigSpecializationPatches>(downloader, request, token);
}

Task<Shared<const ISharedGameConfig>> DownloadAndImport(ConfigDownloader downloader, ContentHash configVersion,
                                                        ContentHash patchesVersion, GameConfigSpecializationKey key,
                                                        CancellationToken token) {
    // The archive is awaited before the patches are requested, so a failed archive download means
    // that no patches are fetched.
    const ConfigArchive archive = co_await downloader.DownloadConfigArchiveAsync(ConfigDownloader::SharedConfigName,
                                                                                 configVersion, nullptr, token);
    const ConfigDownloader::MaybePatches patches =
        co_await downloader.DownloadConfigPatchesAsync(patchesVersion, token);
    co_return ImportSpecializedGameConfig(archive, patches, key);
}

} // namespace

// Not a coroutine itself: it copies the downloader and the name into the task that it returns. The
// task therefore does not depend on this object, nor on the text behind `name`, while it runs.
Task<ConfigArchive> ConfigDownloader::DownloadConfigArchiveAsync(std::string_view name, ContentHash version,
                                                                 const Nullable<std::string>& urlSuffix,
                                                                 CancellationToken token) const {
    // For a name "A" this reads "A.vta" from the streaming assets folder. The suffix and the token
    // play no part offline.
    if (IsOfflineMode) return ReadBuiltInArchive(JoinPath(StreamingAssetsPath, Format("{0}.vta", name)), version);
    return Download<ConfigArchive>(*this, {&ArchiveCacheWarnings, std::string(name), version, urlSuffix.OrEmpty()},
                                   std::move(token));
}

Task<ConfigDownloader::MaybePatches> ConfigDownloader::DownloadConfigPatchesAsync(ContentHash version,
                                                                                  CancellationToken token) const {
    return DownloadPatches(*this, version, std::move(token));
}

Task<Shared<const ISharedGameConfig>> ConfigDownloader::GetSpecializedGameConfigAsync(ContentHash configVersion,
                                                                                      ContentHash patchesVersion,
                                                                                      GameConfigSpecializationKey key,
                                                                                      CancellationToken token) const {
    // Passes a copy of the downloader for the same reason as above, so the object may go away
    // before the config is ready.
    return DownloadAndImport(*this, configVersion, patchesVersion, std::move(key), std::move(token));
}

Shared<const ISharedGameConfig> ImportSpecializedGameConfig(const ConfigArchive& archive,
                                                            const ConfigDownloader::MaybePatches& patches,
                                                            const GameConfigSpecializationKey& key) {
    // The key chooses among the patches, so it has no effect when there are none and the archive
    // is imported unchanged.
    return GameConfigFactory::Instance().ImportSharedGameConfig(
        patches ? PatchedConfigArchive(archive, patches->GetPatchesForSpecialization(key))
                : PatchedConfigArchive::WithNoPatches(archive));
}

} // namespace Vantor
