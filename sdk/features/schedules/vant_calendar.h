// Dates and periods as an author writes them, in calendar fields and with no time zone.
#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/time/date_time.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

struct VantCalendarDateTime {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
    int32_t Hour = 0;
    int32_t Minute = 0;
    int32_t Second = 0;

    VantCalendarDateTime() = default;
    /// Throws `ArgumentOutOfRangeException` for fields that name no moment.
    VantCalendarDateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second);

    static VantCalendarDateTime FromDateTime(DateTime dateTime);
    DateTime ToDateTime() const { return {Year, Month, Day, Hour, Minute, Second}; }

    std::string ToString() const;
    bool operator==(const VantCalendarDateTime&) const = default;
};
VANT_DECLARE(VantCalendarDateTime);

struct VantCalendarPeriod {
    int32_t Years = 0;
    int32_t Months = 0;
    int32_t Days = 0;
    int32_t Hours = 0;
    int32_t Minutes = 0;
    int32_t Seconds = 0;

    bool IsNone() const { return *this == VantCalendarPeriod(); }

    /// Years come first, then months; each keeps the day of the month as far as the resulting month has it.
    DateTime AddMultipliedToDateTime(DateTime dateTime, int32_t multiplier) const;
    DateTime AddToDateTime(DateTime dateTime) const { return AddMultipliedToDateTime(dateTime, 1); }
    DateTime SubtractFromDateTime(DateTime dateTime) const { return AddMultipliedToDateTime(dateTime, -1); }
    /// The days, hours, minutes and seconds, which are the same length wherever they start.
    VantDuration ExactPart() const;

    std::string ToString() const;
    bool operator==(const VantCalendarPeriod&) const = default;
};
VANT_DECLARE(VantCalendarPeriod);

} // namespace Vantor
