/*
 * Registers the location types for serialization and bounds a player's UTC offset.
 */
#include "sdk/model/player/player_location.h"

#include <algorithm>

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_STRUCT(CountryId, "Vantor.Core",
    Member(1, IsoCode));

VANT_STRUCT(PlayerLocation, "Vantor.Core.Player",
    Member(1, Country));

VANT_CLASS(PlayerTimeZoneInfo, "Vantor.Core.Player",
    Member(1, CurrentUtcOffset));

PlayerTimeZoneInfo PlayerTimeZoneInfo::GetCorrected() const {
    constexpr VantDuration MaxUtcOffset = VantDuration::FromHours(18);
    // An offset of +20 hours becomes +18 and one of -20 becomes -18, while -5 stays as it is.
    return {std::clamp(CurrentUtcOffset, -MaxUtcOffset, MaxUtcOffset)};
}

} // namespace Vantor
