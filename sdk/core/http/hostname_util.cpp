#include "sdk/core/http/hostname_util.h"

namespace Vantor::VantorHostnameUtil {

std::string GetV4V6SpecificHost(std::string_view hostname, bool isIPv4) {
    if (hostname == "localhost" || hostname == "127.0.0.1" || hostname == "[::1]")
        return isIPv4 ? "127.0.0.1" : "[::1]";

    const std::string_view firstLabel = hostname.substr(0, hostname.find('.'));
    return EnsureOrRemoveSuffix(firstLabel, "-ipv6", !isIPv4).append(hostname.substr(firstLabel.size()));
}

std::string EnsureOrRemoveSuffix(std::string_view text, std::string_view suffix, bool shouldHaveSuffix) {
    if (text.ends_with(suffix)) text.remove_suffix(suffix.size());
    return std::string(text).append(shouldHaveSuffix ? suffix : "");
}

} // namespace Vantor::VantorHostnameUtil
