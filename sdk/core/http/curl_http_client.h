// HTTP and HTTPS through libcurl, with all requests on one thread of the client's own. Certificates and host names are
// always checked, and no other protocol is spoken, whatever an address or a redirect asks for.
#pragma once

#include <memory>
#include <string>

#include "sdk/core/http/http_client.h"
#include "sdk/core/time/vant_duration.h"

namespace Vantor {

struct HttpClientSettings {
    /// A PEM file of the certificates to trust; empty for the system's.
    std::string TrustStorePath;
    /// Real time for a whole request: the last resort of callers that set no limit of their own.
    VantDuration Timeout = VantDuration::FromSeconds(100);
    /// Far above any body of the game's, whose largest, the config archives, take a few hundred KiB.
    size_t MaxResponseSize = size_t{32} * 1024 * 1024;
};

class CurlHttpClient final : public IHttpClient {
public:
    explicit CurlHttpClient(HttpClientSettings settings = {});
    /// Cancels the requests in flight and waits for the thread, so a client is meant to live as long as the program.
    ~CurlHttpClient() override;

    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {}) override;

private:
    class Loop;
    std::shared_ptr<Loop> _loop;
};

} // namespace Vantor
