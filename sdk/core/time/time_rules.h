// Small rules over points in time that several features share.
#pragma once

#include <cstdint>

#include "sdk/core/time/date_time.h"
#include "sdk/core/time/vant_time.h"

namespace Vantor {

namespace TimeUtils {

/// Whether the UTC time of day lies in a window, which may run past midnight. Both ends belong to the window.
bool IsWithinDailyWindow(VantTime time, VantDuration windowStart, VantDuration windowLength);

} // namespace TimeUtils

namespace TimeHelper {

/// The last millisecond of the calendar, counted from the epoch.
inline constexpr int64_t TimeMax = VantDuration::FromTimeSpan(DateTime::MaxValue.SinceEpoch()).Milliseconds;

constexpr int32_t TimestampToSeed(int64_t milliseconds) {
    return static_cast<uint16_t>(milliseconds);
}

/// Moves a time stamp back. The epoch means "not set", so such a stamp stays as it is and no other reaches it.
constexpr VantTime SubtractDurationFromTimestampIfGreaterThanEpoch(VantTime time, VantDuration duration) {
    if (time <= VantTime::Epoch) return time;
    return VantTime::Max(VantTime::FromMillisecondsSinceEpoch(1), time - duration);
}

} // namespace TimeHelper

} // namespace Vantor
