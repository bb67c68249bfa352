/*
 * Three providers answer the same two calls in different ways. The storage provider turns name and
 * version into a file name and leaves the rest to `IBlobStorage`. The caching one joins two other
 * providers, and the static one compares the version with that of the single blob it holds.
 */
#include "sdk/config/delivery/blob_provider.h"

#include "sdk/core/files/blob_storage.h"
#include "sdk/core/text/format.h"

namespace Vantor {

using Blob = IBlobProvider::Blob;

// Reads and writes both use this name, so a change of its form puts blobs already stored out of
// reach.
std::string StorageBlobProvider::GetStorageFileName(std::string_view configName, ContentHash version) {
    return Format("{0}/{1}", configName, version);
}

Task<std::optional<Blob>> StorageBlobProvider::GetAsync(std::string configName, ContentHash version) {
    return _storage->GetAsync(GetStorageFileName(configName, version));
}

Task<bool> StorageBlobProvider::PutAsync(std::string configName, ContentHash version, Blob bytes) {
    return _storage->PutAsync(GetStorageFileName(configName, version), bytes);
}

Task<std::optional<Blob>> CachingBlobProvider::GetAsync(std::string configName, ContentHash version) {
    // This provider may be gone after the first wait.
    const std::shared_ptr<IBlobProvider> inner = _inner;
    const std::shared_ptr<IBlobProvider> cache = _cache;

    if (std::optional<Blob> cached = co_await cache->GetAsync(configName, version)) co_return cached;

    std::optional<Blob> fetched = co_await inner->GetAsync(configName, version);
    // A blob that `inner` lacks leaves no trace in the cache, so the next request asks `inner`
    // again.
    if (fetched) co_await cache->PutAsync(configName, version, *fetched);
    co_return fetched;
}

Task<bool> CachingBlobProvider::PutAsync(std::string configName, ContentHash version, Blob bytes) {
    return _cache->PutAsync(std::move(configName), version, std::move(bytes));
}

Task<std::optional<Blob>> StaticBlobProvider::GetAsync(std::string, ContentHash version) {
    // The name is ignored; only the version decides.
    if (version != _version) {
        throw BlobProviderError(Format(
            "StaticBlobProvider.GetAsync(): version mismatch: querying {0}, but only has {1}", version, _version));
    }
    co_return _bytes;
}

Task<bool> StaticBlobProvider::PutAsync(std::string, ContentHash, Blob) {
    return FailedTask<bool>(NotSupportedException("StaticBlobProvider is read-only"));
}

} // namespace Vantor
