/*
 * Turns blobs into archives and back, or serves one archive held in memory. On the way in, bytes
 * are parsed and then checked against the requested version; on the way out, the archive itself
 * supplies the version it is stored under.
 */
#include "sdk/config/delivery/config_archive_provider.h"

#include "sdk/core/text/format.h"

namespace Vantor {

Task<std::optional<ConfigArchive>> BlobConfigArchiveProvider::GetAsync(ContentHash version) {
    const std::optional<IBlobProvider::Blob> bytes = co_await _blobProvider->GetAsync(_configName, version);
    // A missing blob stays "no value" here; `GameConfigProvider` is what makes an error of it.
    if (!bytes) co_return std::nullopt;
    // A blob is named by its version: bytes that make another archive are damaged or not what was asked for.
    ConfigArchive archive = ConfigArchive::FromBytes(*bytes);
    archive.VerifyContent(version, Format("{0}/{1}", _configName, version));
    co_return archive;
}

Task<bool> BlobConfigArchiveProvider::PutAsync(const ConfigArchive& archive) {
    return _blobProvider->PutAsync(_configName, archive.Version(), archive.ToBytes());
}

Task<std::optional<ConfigArchive>> StaticConfigArchiveProvider::GetAsync(ContentHash version) {
    if (version != _archive.Version()) {
        throw InvalidOperationException(
            Format("StaticConfigArchiveProvider.GetAsync({0}): can only get {1}", version, _archive.Version()));
    }
    co_return _archive;
}

Task<bool> StaticConfigArchiveProvider::PutAsync(const ConfigArchive&) {
    // The refusal arrives through the returned task, not as an exception from the call itself.
    return FailedTask<bool>(NotSupportedException("StaticConfigArchiveProvider is read-only"));
}

} // namespace Vantor
