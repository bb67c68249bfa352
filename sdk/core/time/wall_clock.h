// The device's calendar time and time zone. `VantTime::Now` and `DateTime::UtcNow` read `WallClock::Current()`, which
// a `WallClock::Scope` replaces.
#pragma once

#include <cstdint>

#include "sdk/core/injectable.h"
#include "sdk/core/time/date_time.h"

namespace Vantor {

class WallClock : public Injectable<WallClock> {
public:
    static WallClock& System();

    virtual ~WallClock() = default;
    virtual DateTime UtcNow() const = 0;
    /// How far the device's time zone is ahead of UTC at the given moment.
    virtual VantDuration LocalUtcOffset(DateTime utc) const = 0;
};

int64_t GetUtcUnixTimeSeconds();

} // namespace Vantor
