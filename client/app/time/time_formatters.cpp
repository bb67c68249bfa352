/*
 * Turns millisecond counts into fixed texts, either a UTC date and time or a short duration,
 * through the SDK's date and duration types.
 */
#include "client/app/time/time_formatters.h"

#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"
#include "sdk/core/time/date_time.h"

namespace Client::TimeFormatters {

using namespace Vantor;

std::string UniversalSortableFromUnixMilliseconds(int64_t milliseconds) {
    return (DateTime::Epoch + VantDuration::FromMilliseconds(milliseconds)).ToString("yyyy-MM-dd HH:mm:ssZ");
}

std::string MillisecondsToNiceDurationNoLoc(int64_t milliseconds) {
    constexpr std::size_t MaxParts = 2;
    const VantDuration duration = VantDuration::FromMilliseconds(milliseconds);
    // Days are the whole count divided by a day's length; hours and minutes are only what remains
    // within the next larger unit.
    const std::pair<int64_t, std::string_view> units[] = {{milliseconds / VantDuration::FromDays(1).Milliseconds, "D"},
                                                          {duration.HoursPart(), "H"},
                                                          {duration.MinutesPart(), "M"}};
    std::vector<std::string> parts;
    for (const auto& [count, letter] : units) {
        if (count >= 1 && parts.size() < MaxParts) parts.push_back(Format("{0}{1}", count, letter));
    }
    // Seconds appear only while a place is free, and then even when zero: 3,600,000 ms gives "1H
    // 0S", and 0 gives "0S".
    if (parts.size() < MaxParts) parts.push_back(Format("{0}S", duration.SecondsPart()));
    return Join(" ", parts);
}

} // namespace Client::TimeFormatters
