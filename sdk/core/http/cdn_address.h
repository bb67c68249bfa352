// A folder of the content delivery network, as one base address for each IP family. Both end in "/".
#pragma once

#include <string>
#include <string_view>

#include "sdk/core/nullable.h"

namespace Vantor {

class VantorCdnAddress {
public:
    /// The address of an offline game, whose bases are null.
    static const VantorCdnAddress Empty;

    /// Throws `FormatException` for a base that is not an absolute address.
    static VantorCdnAddress Create(const Nullable<std::string>& cdnBaseUrl, bool prioritizeIPv4);
    /// The address with its host replaced by that family's.
    static Nullable<std::string> GetV4V6SpecificCdn(const Nullable<std::string>& baseUrl, bool isIPv4);
    /// The host part of an absolute address; that of an IPv6 literal keeps its brackets.
    static std::string_view HostOf(std::string_view url);

    Nullable<std::string> IPv4BaseUrl;
    Nullable<std::string> IPv6BaseUrl;

    bool IsEmpty() const { return !IPv4BaseUrl.HasValue(); }
    const Nullable<std::string>& PrimaryBaseUrl() const { return _prioritizeIPv4 ? IPv4BaseUrl : IPv6BaseUrl; }
    const Nullable<std::string>& SecondaryBaseUrl() const { return _prioritizeIPv4 ? IPv6BaseUrl : IPv4BaseUrl; }

    /// Throws `InvalidOperationException` for the empty address.
    VantorCdnAddress GetSubdirectoryAddress(std::string_view directoryName) const;
    /// Empty for the empty address.
    VantorCdnAddress TryGetSubdirectoryAddress(std::string_view directoryName) const;

private:
    bool _prioritizeIPv4 = false;
};

inline const VantorCdnAddress VantorCdnAddress::Empty{};

} // namespace Vantor
