// Fetches languages from a blob provider, each version once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/core/async/concurrent_cache.h"
#include "sdk/core/ids/content_hash.h"
#include "sdk/features/localization/localization_language.h"

namespace Vantor {

class IBlobProvider;

class LocalizationLanguageProvider {
public:
    static constexpr LocalizationStorageFormat StorageFormat = LocalizationStorageFormat::Binary;

    LocalizationLanguageProvider(std::shared_ptr<IBlobProvider> blobProvider, std::string basePath)
        : _blobProvider(std::move(blobProvider)), _basePath(std::move(basePath)) {}

    static std::string_view GetConfigNameExtension(LocalizationStorageFormat format = StorageFormat);
    std::string GetConfigName(LanguageId languageId) const;

    /// Fails with `BlobProviderError` when the provider does not have the blob.
    Task<Shared<const LocalizationLanguage>> GetAsync(LanguageId languageId, ContentHash version);

private:
    std::shared_ptr<IBlobProvider> _blobProvider;
    std::string _basePath;
    ConcurrentCache<std::pair<LanguageId, ContentHash>, Shared<const LocalizationLanguage>> _cache;
};

} // namespace Vantor
