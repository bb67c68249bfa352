// Where a player is: the country of their last login and their offset from UTC.
#pragma once

#include <string>

#include "sdk/core/nullable.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

struct CountryId {
    Nullable<std::string> IsoCode;

    bool operator==(const CountryId&) const = default;
    std::string ToString() const { return IsoCode.OrEmpty(); }
};
VANT_DECLARE(CountryId);

struct PlayerLocation {
    CountryId Country;

    bool operator==(const PlayerLocation&) const = default;
    std::string ToString() const { return Country.ToString(); }
};
VANT_DECLARE(PlayerLocation);

struct PlayerTimeZoneInfo {
    VantDuration CurrentUtcOffset;

    /// The offset comes from the player's device; this limits it to 18 hours either way.
    PlayerTimeZoneInfo GetCorrected() const;
};
VANT_DECLARE(PlayerTimeZoneInfo);

struct PlayerLocalTime {
    VantTime Time;
    VantDuration UtcOffset;
};

} // namespace Vantor
