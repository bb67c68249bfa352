/*
 * Checks how one base URL becomes an IPv6 and an IPv4 address, and which inputs are refused.
 */
#include "sdk/core/http/cdn_address.h"

#include <gtest/gtest.h>

#include "sdk/core/exceptions.h"

namespace Vantor {
namespace {

TEST(VantorCdnAddress, HasABaseForEachFamily) {
    // The first host label gains or loses "-ipv6", while localhost and [::1] turn into the
    // loopback address of each family. Port, user and path stay, and a slash at the end of the
    // base is not doubled.
    const std::array<std::string, 3> cases[] = {
        {"https://cdn.example.com/game", "https://cdn.example.com/game/d/", "https://cdn-ipv6.example.com/game/d/"},
        {"https://u:p@CDN-ipv6.example:8/", "https://u:p@cdn.example:8/d/", "https://u:p@cdn-ipv6.example:8/d/"},
        {"http://localhost:5550", "http://127.0.0.1:5550/d/", "http://[::1]:5550/d/"},
        {"http://[::1]:5550/a.b", "http://127.0.0.1:5550/a.b/d/", "http://[::1]:5550/a.b/d/"},
    };
    for (const auto& [base, ipv4, ipv6] : cases) {
        const VantorCdnAddress address = VantorCdnAddress::Create(base, false).GetSubdirectoryAddress("d");
        EXPECT_EQ(*address.PrimaryBaseUrl(), ipv6);
        EXPECT_EQ(*address.SecondaryBaseUrl(), ipv4);
        EXPECT_EQ(*VantorCdnAddress::Create(base, true).GetSubdirectoryAddress("d").PrimaryBaseUrl(), ipv4);
    }
}

TEST(VantorCdnAddress, RefusesWhatIsNoAddress) {
    EXPECT_THROW(VantorCdnAddress::Create(nullptr, true), ArgumentException);
    EXPECT_THROW(VantorCdnAddress::Create("cdn.example.com", true), FormatException);
    // The empty address has no base to extend: the plain call throws, while the Try form returns
    // another empty address.
    EXPECT_THROW(VantorCdnAddress::Empty.GetSubdirectoryAddress("d"), InvalidOperationException);
    EXPECT_TRUE(VantorCdnAddress::Empty.TryGetSubdirectoryAddress("d").IsEmpty());
}

} // namespace
} // namespace Vantor
