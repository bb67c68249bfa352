/*
 * Loads one language in a given version: GetConfigName builds the blob's name, Fetch gets the
 * bytes and parses them, and the cache keeps the result. The id passed to GetAsync also goes into
 * parsing, where FromBytes rejects a blob of another language.
 */
#include "sdk/features/localization/localization_language_provider.h"

#include "sdk/config/delivery/blob_provider.h"
#include "sdk/core/files/file_util.h"
#include "sdk/core/text/format.h"

namespace Vantor {
namespace {

// Not a member, so that a fetch may outlive the provider that began it.
Task<Shared<const LocalizationLanguage>> Fetch(std::shared_ptr<IBlobProvider> blobs, std::string configName,
                                               LanguageId languageId, ContentHash version) {
    // The parameters are copies in the coroutine's frame, so the blob provider stays alive during
    // this wait.
    const std::optional<IBlobProvider::Blob> bytes = co_await blobs->GetAsync(configName, version);
    if (!bytes) throw BlobProviderError(Format("Language {0} is not available in version {1}", configName, version));

    co_return MakeShared<const LocalizationLanguage>(
        LocalizationLanguage::FromBytes(languageId, *bytes, LocalizationLanguageProvider::StorageFormat));
}

} // namespace

std::string_view LocalizationLanguageProvider::GetConfigNameExtension(LocalizationStorageFormat format) {
    switch (format) {
        case LocalizationStorageFormat::LegacyCsv: return "csv";
        case LocalizationStorageFormat::Binary: return "vtc";
    }
    // Reached only by a number that names no format.
    throw InvalidOperationException(Format("Invalid LocalizationStorageFormat: {0}", format));
}

// For 'en' the file name is en.vtc, below the base path.
std::string LocalizationLanguageProvider::GetConfigName(LanguageId languageId) const {
    return JoinPath(_basePath, Format("{0}.{1}", languageId, GetConfigNameExtension()));
}

Task<Shared<const LocalizationLanguage>> LocalizationLanguageProvider::GetAsync(LanguageId languageId,
                                                                                ContentHash version) {
    // The version is part of the key, so a new version of a language gets its own entry.
    return _cache.GetAsync({languageId, version}, [&](const auto&) {
        return Fetch(_blobProvider, GetConfigName(languageId), languageId, version);
    });
}

} // namespace Vantor
