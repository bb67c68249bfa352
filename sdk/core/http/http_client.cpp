#include "sdk/core/http/http_client.h"

#include <algorithm>
#include <cctype>

#include "sdk/core/text/format.h"

namespace Vantor {

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, {}, lower, lower)) return value;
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
