// The layer above the blob providers: archives by version, and the configs imported from them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/config/archive/config_archive.h"
#include "sdk/config/delivery/blob_provider.h"

namespace Vantor {

// Callers must expect absence in two forms: `BlobConfigArchiveProvider` gives no value for a blob
// it cannot find, while `StaticConfigArchiveProvider` fails for a version other than its own.
class IConfigArchiveProvider {
public:
    virtual ~IConfigArchiveProvider() = default;

    virtual Task<std::optional<ConfigArchive>> GetAsync(ContentHash version) = 0;
    virtual Task<bool> PutAsync(const ConfigArchive& archive) = 0;
};

// The config name is fixed per provider and only the version varies, so each named config needs a
// provider of its own.
class BlobConfigArchiveProvider final : public IConfigArchiveProvider {
public:
    BlobConfigArchiveProvider(std::shared_ptr<IBlobProvider> blobProvider, std::string configName)
        : _blobProvider(std::move(blobProvider)), _configName(std::move(configName)) {}

    Task<std::optional<ConfigArchive>> GetAsync(ContentHash version) override;
    Task<bool> PutAsync(const ConfigArchive& archive) override;

private:
    std::shared_ptr<IBlobProvider> _blobProvider;
    std::string _configName;
};

class StaticConfigArchiveProvider final : public IConfigArchiveProvider {
public:
    explicit StaticConfigArchiveProvider(ConfigArchive archive) : _archive(std::move(archive)) {}

    Task<std::optional<ConfigArchive>> GetAsync(ContentHash version) override;
    /// Not supported.
    Task<bool> PutAsync(const ConfigArchive& archive) override;

private:
    ConfigArchive _archive;
};

/// Fetches and imports each version once, however many threads ask for it at the same time.
template <class TConfig>
class GameConfigProvider {
public:
    using ConfigPtr = std::shared_ptr<const TConfig>;
    using Factory = std::function<ConfigPtr(const ConfigArchive&)>;

    GameConfigProvider(std::shared_ptr<IConfigArchiveProvider> archiveProvider, Factory factory)
        : _archiveProvider(std::move(archiveProvider)), _factory(std::move(factory)) {}

    IConfigArchiveProvider& ArchiveProvider() const { return *_archiveProvider; }

    Task<ConfigPtr> GetAsync(ContentHash version) {
        // The task is stored before its work starts: tasks run eagerly, and the import must stay outside the lock.
        const TaskCompletionSource<ConfigPtr> result;
        {
            // The lock covers just the map. If threads A and B ask for the same new version, A
            // inserts its task and goes on to `Load`; B finds the entry, returns A's task and
            // drops its own unused `result`.
            const std::lock_guard lock(_mutex);
            const auto [stored, isNew] = _configs.try_emplace(version, result.GetTask());
            if (!isNew) return stored->second;
        }
        Load(_archiveProvider, _factory, version, result);
        return result.GetTask();
    }

private:
    // Static, with parameters taken by value, so that a running load refers to nothing in this
    // object and can finish after the `GameConfigProvider` is gone.
    static Task<> Load(std::shared_ptr<IConfigArchiveProvider> provider, Factory factory, ContentHash version,
                       TaskCompletionSource<ConfigPtr> result) {
        try {
            const std::optional<ConfigArchive> archive = co_await provider->GetAsync(version);
            if (!archive) throw BlobProviderError("There is no config archive of version " + version.ToString());
            result.SetResult(factory(*archive));
        } catch (...) {
            // The task of `Load` itself is dropped by `GetAsync`, so an exception that escaped
            // here would leave the callers waiting on `result`. A failed fetch, a missing archive
            // and a throwing factory all end up here.
            result.SetError(std::current_exception());
        }
    }

    std::shared_ptr<IConfigArchiveProvider> _archiveProvider;
    Factory _factory;
    std::mutex _mutex;
    // Entries are not removed: a loaded config lives at least as long as this provider, and a
    // version that failed keeps giving the same error.
    std::map<ContentHash, Task<ConfigPtr>> _configs;
};

} // namespace Vantor
