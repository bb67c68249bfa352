// The one way the SDK and the game make HTTP requests. `CurlHttpClient` is the real implementation.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/core/async/cancellation.h"
#include "sdk/core/async/task.h"
#include "sdk/core/exceptions.h"

namespace Vantor {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The value of the first header with that name, whatever its case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
    std::string Url;
    std::string Method = "GET";
    HttpHeaders Headers;
    std::vector<uint8_t> Body;
    /// Called on any thread when the final response has begun, for callers who time the body separately.
    std::function<void()> OnHeadersReceived;
    /// The largest body to accept, for a caller that expects a small one; 0 leaves it to the client. A larger one fails
    /// the request as soon as it shows.
    size_t MaxResponseSize = 0;
};

struct HttpResponse {
    int StatusCode = 0;
    std::string ReasonPhrase;
    HttpHeaders Headers;
    std::vector<uint8_t> Body;

    bool IsSuccessStatusCode() const { return StatusCode >= 200 && StatusCode <= 299; }
    /// Throws an `HttpRequestException` of kind `ErrorStatus` for any other status.
    void EnsureSuccessStatusCode() const;
    /// The status and the headers, without the body.
    std::string ToString() const;
};

enum class HttpFailure { Other, NameResolution, Connect, Tls, Timeout, ErrorStatus };

class HttpRequestException : public IOException {
public:
    HttpRequestException(HttpFailure failure, const std::string& message) : IOException(message), Failure(failure) {}
    VANT_EXCEPTION_NAME(HttpRequestException)

    HttpFailure Failure;
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Follows redirects. An answer of any status is a result; without one the task fails with an
    /// `HttpRequestException`. Cancelling aborts the request. May be called from any thread.
    virtual Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {}) = 0;

    Task<HttpResponse> GetAsync(std::string url, CancellationToken token = {}) {
        return SendAsync({.Url = std::move(url)}, std::move(token));
    }
};

} // namespace Vantor
