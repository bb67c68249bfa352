/*
 * Converts a millisecond count to calendar values and back, both by way of the distance from the
 * epoch. Now adds a process-wide debug offset to the clock's time, and the text forms are built
 * from the UTC calendar value.
 */
#include "sdk/core/time/vant_time.h"

#include <atomic>

#include "sdk/core/text/format.h"
#include "sdk/core/time/date_time.h"
#include "sdk/core/time/wall_clock.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

// Atomic, so one thread may set the offset while others read the time.
std::atomic<int64_t> debugOffsetMilliseconds = 0;

} // namespace

VANT_STRUCT(VantTime, "Vantor.Core",
    Member(1, MillisecondsSinceEpoch));

VantTime VantTime::FromDateTime(DateTime dateTime) {
    return Epoch + VantDuration::FromTimeSpan(dateTime.SinceEpoch());
}

VantTime VantTime::Now() {
    return FromDateTime(DateTime::UtcNow()) + DebugTimeOffset();
}

void VantTime::SetDebugTimeOffset(VantDuration offset) {
    debugOffsetMilliseconds = offset.Milliseconds;
}

VantDuration VantTime::DebugTimeOffset() {
    return VantDuration::FromMilliseconds(debugOffsetMilliseconds);
}

DateTime VantTime::ToDateTime() const {
    return DateTime::Epoch + (*this - Epoch);
}

DateTime VantTime::ToLocalDateTime() const {
    const DateTime utc = ToDateTime();
    // The offset is asked for this very moment, as it may change over the year with summer time.
    return utc + WallClock::Current().LocalUtcOffset(utc);
}

std::string VantTime::ToString() const {
    const DateTime utc = ToDateTime();
    return Format("{0}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}.{6:D3} Z", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                  utc.Minute(), utc.Second(), utc.Millisecond());
}

std::string VantTime::ToISO8601() const {
    return ToDateTime().ToISO8601();
}

} // namespace Vantor
