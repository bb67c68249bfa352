#include "sdk/core/http/http_client.h"

#include "sdk/core/text/ascii.h"
#include "sdk/core/text/format.h"

namespace Vantor {

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (ToLowerAscii(key) == ToLowerAscii(name)) return value;
    }
    return std::nullopt;
}

void HttpResponse::EnsureSuccessStatusCode() const {
    if (IsSuccessStatusCode()) return;
    throw HttpRequestException(HttpFailure::ErrorStatus,
                               Format("The server answered with status {0} ({1})", StatusCode, ReasonPhrase));
}

std::string HttpResponse::ToString() const {
    std::string text = Format("StatusCode: {0}, ReasonPhrase: '{1}', Headers:\n", StatusCode, ReasonPhrase) + "{\n";
    for (const auto& [name, value] : Headers) text += Format("  {0}: {1}\n", name, value);
    return text + "}";
}

} // namespace Vantor
