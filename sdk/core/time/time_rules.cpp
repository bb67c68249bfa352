/*
 * Decides whether a moment falls in a time span that repeats every UTC day. It checks the window
 * first, then compares the moment's time of day with the window's two ends.
 */
#include "sdk/core/time/time_rules.h"

#include "sdk/core/exceptions.h"

namespace Vantor {

bool TimeUtils::IsWithinDailyWindow(VantTime time, VantDuration windowStart, VantDuration windowLength) {
    constexpr VantDuration OneDay = VantDuration::FromDays(1);
    if (windowStart < VantDuration::Zero || windowStart >= OneDay) {
        throw ArgumentException("windowStart must be a positive value between 0 and 24 hours", "windowStart");
    }
    if (windowLength <= VantDuration::Zero) {
        throw ArgumentException("windowLength must be greater than 0", "windowLength");
    }
    if (windowLength > OneDay) throw ArgumentException("windowLength must not be greater than one day", "windowLength");

    const VantDuration timeOfDay = time.ToDateTime().TimeOfDay();
    const VantDuration windowEnd = windowStart + windowLength;
    if (windowEnd < OneDay) return timeOfDay >= windowStart && timeOfDay <= windowEnd;
    // From here the window reaches midnight or passes it: 22:00 plus 4 hours ends at 26:00, so
    // times from 22:00 on or up to 02:00 match.
    return timeOfDay >= windowStart || timeOfDay <= windowEnd - OneDay;
}

} // namespace Vantor
