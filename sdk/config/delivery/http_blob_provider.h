// Fetches blobs from the content delivery network, turning to a backup address when the primary one fails or is slow.
#pragma once

#include <optional>
#include <string>

#include "sdk/config/delivery/blob_provider.h"
#include "sdk/core/nullable.h"

namespace Vantor {

class IHttpClient;
class Scheduler;
class VantorCdnAddress;

class HttpBlobProvider final : public IBlobProvider {
public:
    /// The client and the scheduler must outlive every fetch.
    HttpBlobProvider(IHttpClient& httpClient, Scheduler& scheduler, const VantorCdnAddress& address,
                     std::string uriSuffix = "");
    /// The base addresses end in "/".
    HttpBlobProvider(IHttpClient& httpClient, Scheduler& scheduler, std::string primaryBaseUrl,
                     Nullable<std::string> secondaryBaseUrl, std::string uriSuffix);

    /// Gives the bytes or fails with a `BlobProviderError`.
    Task<std::optional<Blob>> GetAsync(std::string configName, ContentHash version) override;
    /// Not supported.
    Task<bool> PutAsync(std::string configName, ContentHash version, Blob bytes) override;

private:
    IHttpClient& _httpClient;
    Scheduler& _scheduler;
    std::string _primaryBaseUrl;
    Nullable<std::string> _secondaryBaseUrl;
    std::string _uriSuffix;
};

} // namespace Vantor
