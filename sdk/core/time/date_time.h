// A date and time of day in the Gregorian calendar, years 1 to 9999, to 100 nanoseconds. It carries no time zone: it
// is UTC unless its maker added an offset. Whatever would leave the range throws `ArgumentOutOfRangeException`.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/time/vant_duration.h"

namespace Vantor {

enum class DayOfWeek : int32_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static const DateTime Epoch, MinValue, MaxValue;

    /// The epoch, 1970-01-01 00:00:00.
    constexpr DateTime() = default;
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0, int32_t second = 0,
             int32_t millisecond = 0);

    /// The current `WallClock`, without the debug offset of `VantTime::Now`.
    static DateTime UtcNow();

    static bool IsValid(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                        int32_t second = 0, int32_t millisecond = 0);
    static int32_t DaysInMonth(int32_t year, int32_t month);

    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const { return TimeOfDay().HoursPart(); }
    int32_t Minute() const { return TimeOfDay().MinutesPart(); }
    int32_t Second() const { return TimeOfDay().SecondsPart(); }
    int32_t Millisecond() const { return TimeOfDay().MillisecondsPart(); }
    Vantor::DayOfWeek DayOfWeek() const;

    /// The midnight that began this day.
    DateTime Date() const;
    VantDuration TimeOfDay() const { return VantDuration::FromTimeSpan(*this - Date()); }
    constexpr TimeSpan SinceEpoch() const { return _sinceEpoch; }

    DateTime AddDays(int32_t days) const { return *this + VantDuration::FromDays(days); }
    /// A day that the resulting month lacks becomes that month's last.
    DateTime AddMonths(int64_t months) const;
    DateTime AddYears(int32_t years) const;

    /// In a pattern, runs of y, M, d, H, m, s and f stand for year, month, day, hour, minute, second and the digits of
    /// its fraction, padded to the length of the run. Every other character stands for itself.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
    /// "2021-03-04T05:06:07.0890000Z".
    std::string ToISO8601() const { return ToString("yyyy-MM-ddTHH:mm:ss.fffffffZ"); }

    /// A single letter of the pattern takes one or two digits, a longer run exactly as many as it is long.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    /// A date, optionally with a time, a fraction and "Z" or an offset, which is taken off to give UTC.
    static std::optional<DateTime> TryParseISO8601(std::string_view text);

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    DateTime operator+(TimeSpan span) const;
    DateTime operator+(VantDuration span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime operator-(VantDuration span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return _sinceEpoch - other._sinceEpoch; }

private:
    constexpr explicit DateTime(TimeSpan sinceEpoch) : _sinceEpoch(sinceEpoch) {}

    TimeSpan _sinceEpoch{0};
};

inline constexpr DateTime DateTime::Epoch{};
inline constexpr DateTime DateTime::MinValue{std::chrono::days(-719'162)};
inline constexpr DateTime DateTime::MaxValue{std::chrono::days(2'932'897) - TimeSpan(1)};

} // namespace Vantor
