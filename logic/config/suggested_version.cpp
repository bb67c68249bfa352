/*
 * Numbers the members of a suggested version for serialization and decides whether a client's
 * version is older than it.
 */
#include "logic/config/suggested_version.h"

#include "sdk/core/text/parse.h"
#include "sdk/core/text/strings.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(SuggestedVersion, "",
    Member(1, VersionCheckId),
    Member(2, IsEnabled),
    Member(3, VersionNumber));

bool SuggestedVersion::ShouldUserGetUpgradeSuggestion(std::string_view clientVersion) const {
    constexpr size_t NumParts = 3;
    const std::vector<std::string_view> clientParts = Split(clientVersion, '.');
    const std::vector<std::string_view> suggestedParts = Split(VersionNumber.OrEmpty(), '.');
    if (!IsEnabled || clientParts.size() != NumParts || suggestedParts.size() != NumParts) return false;

    for (size_t i = 0; i < NumParts; ++i) {
        const auto client = TryParseNumber<int32_t>(clientParts[i]);
        const auto suggested = TryParseNumber<int32_t>(suggestedParts[i]);
        // The first differing part decides, compared as a number: 1.9.0 against 1.10.0 gives 9 <
        // 10 and so true, although "9" sorts after "10" as text. Equal versions fall through to
        // false.
        if (client && suggested && *client != *suggested) return *client < *suggested;
    }
    return false;
}

} // namespace GameLogic
