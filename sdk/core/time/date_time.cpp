/*
 * Does the calendar arithmetic of `DateTime`, whose only state is a span since 1970-01-01. The
 * calendar fields are not stored: each getter turns the span into a day and lets `std::chrono`
 * split it. Construction checks its fields first, and shifting by months goes through year and
 * month numbers back to the constructor. The additions check the range before they compute.
 */
#include "sdk/core/time/date_time.h"

#include <algorithm>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/time/wall_clock.h"

namespace Vantor {
namespace {

namespace chrono = std::chrono;

constexpr int32_t MinYear = 1;
constexpr int32_t MaxYear = 9999;
constexpr int32_t MonthsPerYear = 12;

bool IsBetween(int64_t value, int64_t low, int64_t high) {
    return value >= low && value <= high;
}

bool IsValidMonth(int32_t year, int32_t month) {
    return IsBetween(year, MinYear, MaxYear) && IsBetween(month, 1, MonthsPerYear);
}

chrono::sys_days DayOf(DateTime dateTime) {
    // Rounding down matters before 1970: one tick before the epoch belongs to 1969-12-31, while
    // truncation would give 1970-01-01.
    return chrono::sys_days(chrono::floor<chrono::days>(dateTime.SinceEpoch()));
}

[[noreturn]] void ThrowOutOfRange() {
    throw ArgumentOutOfRangeException("The date lies outside the years 1 to 9999");
}

} // namespace

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond) {
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
        throw ArgumentOutOfRangeException(Format("{0}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}.{6:D3} is not in the calendar",
                                                 year, month, day, hour, minute, second, millisecond));
    }
    _sinceEpoch = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch() + chrono::hours(hour) +
                  chrono::minutes(minute) + chrono::seconds(second) + chrono::milliseconds(millisecond);
}

DateTime DateTime::UtcNow() {
    return WallClock::Current().UtcNow();
}

bool DateTime::IsValid(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                       int32_t millisecond) {
    // The month must be checked first, since `DaysInMonth` throws for one that does not exist and
    // this function should only answer false. Second 60 is refused.
    return IsValidMonth(year, month) && IsBetween(day, 1, DaysInMonth(year, month)) && IsBetween(hour, 0, 23) &&
           IsBetween(minute, 0, 59) && IsBetween(second, 0, 59) && IsBetween(millisecond, 0, 999);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    if (!IsValidMonth(year, month)) throw ArgumentOutOfRangeException(Format("{0}-{1:D2} is no month", year, month));
    // `chrono::last` knows the leap years: February has 29 days in 2024 and 28 in 1900.
    return static_cast<int32_t>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int32_t DateTime::Year() const {
    return static_cast<int32_t>(chrono::year_month_day(DayOf(*this)).year());
}

int32_t DateTime::Month() const {
    return static_cast<int32_t>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int32_t DateTime::Day() const {
    return static_cast<int32_t>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

DayOfWeek DateTime::DayOfWeek() const {
    // Chrono counts from Sunday as 0, and the enum must keep that order. Its name needs the
    // namespace here because the method hides it.
    return static_cast<Vantor::DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::Date() const {
    return DateTime(DayOf(*this).time_since_epoch());
}

DateTime DateTime::AddMonths(int64_t months) const {
    // Months are counted from year 0. For 2021-01-31 plus one month this is 2021 * 12 + 0 + 1 =
    // 24253, which splits into year 2021 and remainder 1, February; the day is then cut to 28.
    const int64_t monthNumber = int64_t{Year()} * MonthsPerYear + (Month() - 1) + months;
    // Checked while still 64 bits wide, before the casts below could lose anything. It also
    // ensures that the remainder is not negative.
    if (!IsBetween(monthNumber / MonthsPerYear, MinYear, MaxYear)) ThrowOutOfRange();

    const auto year = static_cast<int32_t>(monthNumber / MonthsPerYear);
    const auto month = static_cast<int32_t>(monthNumber % MonthsPerYear) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + (*this - Date());
}

DateTime DateTime::AddYears(int32_t years) const {
    // Widened first so that the product cannot overflow. February 29 becomes the 28th in a common
    // year.
    return AddMonths(int64_t{years} * MonthsPerYear);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The span is compared with the room left on either side, because adding first could overflow.
    if (span < MinValue - *this || span > MaxValue - *this) ThrowOutOfRange();
    return DateTime(_sinceEpoch + span);
}

DateTime DateTime::operator+(VantDuration span) const {
    // A longer span could wrap around into the range when it is turned into ticks.
    constexpr VantDuration Longest = VantDuration::FromTimeSpan(MaxValue - MinValue);
    // A coarse bound only; the other overload checks the resulting date itself.
    if (span < -Longest || span > Longest) ThrowOutOfRange();
    return *this + span.ToTimeSpan();
}

} // namespace Vantor
