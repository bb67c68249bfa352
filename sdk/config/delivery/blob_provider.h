// Sources of content-addressed blobs: a name and a version identify the bytes of a config, a patch set or a language.
// Providers are chained so that a cache is asked first and filled on a miss. A fetch keeps the providers that it needs
// alive, so the caller may drop its chain at any time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/async/task.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/ids/content_hash.h"

namespace Vantor {

class IBlobStorage;

VANT_EXCEPTION(BlobProviderError, Exception);

class IBlobProvider {
public:
    using Blob = std::vector<uint8_t>;

    virtual ~IBlobProvider() = default;

    /// No data when the provider does not have the blob.
    virtual Task<std::optional<Blob>> GetAsync(std::string configName, ContentHash version) = 0;
    virtual Task<bool> PutAsync(std::string configName, ContentHash version, Blob bytes) = 0;
};

class StorageBlobProvider final : public IBlobProvider {
public:
    explicit StorageBlobProvider(std::shared_ptr<IBlobStorage> storage) : _storage(std::move(storage)) {}

    static std::string GetStorageFileName(std::string_view configName, ContentHash version);

    Task<std::optional<Blob>> GetAsync(std::string configName, ContentHash version) override;
    Task<bool> PutAsync(std::string configName, ContentHash version, Blob bytes) override;

private:
    std::shared_ptr<IBlobStorage> _storage;
};

class CachingBlobProvider final : public IBlobProvider {
public:
    CachingBlobProvider(std::shared_ptr<IBlobProvider> inner, std::shared_ptr<IBlobProvider> cache)
        : _inner(std::move(inner)), _cache(std::move(cache)) {}

    /// What the inner provider gives is in the cache before the caller sees it.
    Task<std::optional<Blob>> GetAsync(std::string configName, ContentHash version) override;
    /// Writes to the cache only.
    Task<bool> PutAsync(std::string configName, ContentHash version, Blob bytes) override;

private:
    std::shared_ptr<IBlobProvider> _inner;
    std::shared_ptr<IBlobProvider> _cache;
};

/// One blob that was shipped with the program or built in memory.
class StaticBlobProvider final : public IBlobProvider {
public:
    StaticBlobProvider(std::string configName, ContentHash version, Blob bytes)
        : _configName(std::move(configName)), _version(version), _bytes(std::move(bytes)) {}

    const std::string& ConfigName() const { return _configName; }

    Task<std::optional<Blob>> GetAsync(std::string configName, ContentHash version) override;
    /// Not supported.
    Task<bool> PutAsync(std::string configName, ContentHash version, Blob bytes) override;

private:
    std::string _configName;
    ContentHash _version;
    Blob _bytes;
};

} // namespace Vantor
