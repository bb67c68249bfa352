#include "sdk/core/http/cdn_address.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/http/hostname_util.h"
#include "sdk/core/text/ascii.h"
#include "sdk/core/text/format.h"

namespace Vantor {

VantorCdnAddress VantorCdnAddress::Create(const Nullable<std::string>& cdnBaseUrl, bool prioritizeIPv4) {
    if (!cdnBaseUrl.HasValue()) throw ArgumentNullException("cdnBaseUrl");

    const std::string folder = VantorHostnameUtil::EnsureOrRemoveSuffix(*cdnBaseUrl, "/", true);
    VantorCdnAddress address;
    address._prioritizeIPv4 = prioritizeIPv4;
    address.IPv4BaseUrl = GetV4V6SpecificCdn(folder, true);
    address.IPv6BaseUrl = GetV4V6SpecificCdn(folder, false);
    return address;
}

Nullable<std::string> VantorCdnAddress::GetV4V6SpecificCdn(const Nullable<std::string>& baseUrl, bool isIPv4) {
    if (!baseUrl.HasValue()) return nullptr;

    std::string url = *baseUrl;
    const std::string_view host = HostOf(url);
    const std::string specificHost = VantorHostnameUtil::GetV4V6SpecificHost(ToLowerAscii(host), isIPv4);
    return url.replace(host.data() - url.data(), host.size(), specificHost);
}

std::string_view VantorCdnAddress::HostOf(std::string_view url) {
    constexpr std::string_view SchemeEnd = "://";
    const size_t schemeLength = url.find(SchemeEnd);
    std::string_view host = schemeLength == std::string_view::npos ? "" : url.substr(schemeLength + SchemeEnd.size());

    host = host.substr(0, host.find_first_of("/?#"));
    if (const size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    host = host.substr(0, host.find(':', host.starts_with('[') ? host.find(']') : 0));

    if (host.empty()) throw FormatException(Format("'{0}' is not an absolute address", url));
    return host;
}

VantorCdnAddress VantorCdnAddress::GetSubdirectoryAddress(std::string_view directoryName) const {
    if (IsEmpty()) throw InvalidOperationException("The empty CDN address has no subdirectories");

    VantorCdnAddress address = *this;
    address.IPv4BaseUrl = Format("{0}{1}/", IPv4BaseUrl, directoryName);
    address.IPv6BaseUrl = Format("{0}{1}/", IPv6BaseUrl, directoryName);
    return address;
}

VantorCdnAddress VantorCdnAddress::TryGetSubdirectoryAddress(std::string_view directoryName) const {
    return IsEmpty() ? Empty : GetSubdirectoryAddress(directoryName);
}

} // namespace Vantor
