/*
 * Measures the device's UTC clock as a duration added to the epoch.
 */
#include "client/app/time/wall_clock_time.h"

#include "sdk/core/time/date_time.h"

namespace Client {

WallClockTime WallClockTime::Now() {
    return Epoch + Vantor::VantDuration::FromTimeSpan(Vantor::DateTime::UtcNow().SinceEpoch());
}

} // namespace Client
