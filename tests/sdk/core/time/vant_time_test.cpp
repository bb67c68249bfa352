/*
 * Covers VantTime, VantDuration, DateTime and the daily-window rules: their text forms,
 * conversions, rounding and limits. Current time comes from a replaceable clock plus a debug
 * offset, which ManualClock and SetDebugTimeOffset control here. Times count milliseconds since
 * the Unix epoch, so most edge cases sit at sign changes, at fractions of a millisecond and at the
 * ends of the calendar.
 */
#include "sdk/core/time/vant_time.h"

#include <gmock/gmock.h>

#include "sdk/core/exceptions.h"
#include "sdk/core/time/time_rules.h"
#include "tests/support/sdk/manual_clock.h"

namespace Vantor {
namespace {

VantDuration Millis(int64_t milliseconds) {
    return VantDuration::FromMilliseconds(milliseconds);
}

TEST(VantTime, PrintsItsUtcDateWithinTheCalendar) {
    EXPECT_EQ((VantTime::Epoch - Millis(1)).ToString(), "1969-12-31 23:59:59.999 Z");
    EXPECT_EQ(VantTime::FromMillisecondsSinceEpoch(1'614'834'367'089).ToISO8601(), "2021-03-04T05:06:07.0890000Z");
    // The span is shorter than a millisecond, and the conversion drops it towards zero, giving the
    // epoch and not the millisecond before it.
    EXPECT_EQ(VantTime::FromDateTime(DateTime::Epoch - TimeSpan(1000)), VantTime::Epoch);
    EXPECT_EQ(VantTime::FromMillisecondsSinceEpoch(TimeHelper::TimeMax).ToString(), "9999-12-31 23:59:59.999 Z");
    for (const int64_t outside : {TimeHelper::TimeMax + 1, INT64_MAX, INT64_MIN}) {
        EXPECT_THROW(VantTime::FromMillisecondsSinceEpoch(outside).ToString(), ArgumentOutOfRangeException);
    }
}

TEST(VantTime, NowFollowsTheCurrentClockAndTheDebugOffset) {
    // 22:00 UTC plus 5 minutes, seen at an offset of 3 hours, is 01:05 on the next day.
    ManualClock clock(VantTime::FromDateTime(DateTime(2022, 6, 1, 22)));
    clock.SetUtcOffset(VantDuration::FromHours(3));
    clock.Advance(VantDuration::FromMinutes(5));
    EXPECT_EQ(VantTime::Now().ToLocalDateTime(), DateTime(2022, 6, 2, 1, 5));

    VantTime::SetDebugTimeOffset(VantDuration::FromDays(1));
    // DateTime::UtcNow ignores the debug offset, so exactly one day separates the two. The manual
    // clock stands still between both reads, which makes an exact comparison possible.
    EXPECT_EQ(VantTime::Now().ToDateTime(), DateTime::UtcNow().AddDays(1));
    // The offset is static and would shift the time in later tests if it were left set.
    VantTime::SetDebugTimeOffset(VantDuration::Zero);
}

TEST(VantDuration, TextForms) {
    // The simplified form keeps the two largest units and cuts the rest, so 59,999 ms reads 59s.
    // The sign survives even when the shown value is zero, as in "-0s".
    const std::tuple<int64_t, const char*, const char*, const char*> cases[] = {
        {0, "0.000s", "0s", "0.00:00:00.0000000"},
        {-1, "-0.001s", "-0s", "-0.00:00:00.0010000"},
        {59'999, "59.999s", "59s", "0.00:00:59.9990000"},
        {-60'000, "-1m 0.000s", "-1m 0s", "-0.00:01:00.0000000"},
        {3'600'000, "1h 0m 0.000s", "1h 0m", "0.01:00:00.0000000"},
        {93'784'500, "1d 2h 3m 4.500s", "1d 2h", "1.02:03:04.5000000"},
    };
    for (const auto& [milliseconds, full, simplified, json] : cases) {
        EXPECT_EQ(Millis(milliseconds).ToString(), full);
        EXPECT_EQ(Millis(milliseconds).ToSimplifiedString(), simplified);
        EXPECT_EQ(Millis(milliseconds).ToJsonString(), json);
        EXPECT_EQ(VantDuration::ParseExactFromJson(json).Milliseconds, milliseconds);
    }
}

TEST(VantDuration, RejectsMalformedJson) {
    EXPECT_THAT([] { VantDuration::ParseExactFromJson("1.24:00:00.0000000"); },
                testing::ThrowsMessage<FormatException>(testing::StrEq("Hours must be between 0 and 23, got 24")));
    for (const char* text :
         {"", "-", "1.2:00:00.0000000", ".00:00:00.0000000", "0.00:60:00.0000000", "0.00:00:00.000"}) {
        EXPECT_THROW(VantDuration::ParseExactFromJson(text), FormatException) << text;
    }
    // Well-formed, but the day count is one more than a signed 32-bit integer holds.
    EXPECT_THROW(VantDuration::ParseExactFromJson("2147483648.00:00:00.0000000"), OverflowException);
}

TEST(VantDuration, ConvertsToAndFromSecondsAndTicks) {
    using enum VantDuration::RoundingMode;
    // One raw unit is 2^-32 seconds, far below a millisecond, yet Ceil lifts it to a whole one.
    EXPECT_EQ(VantDuration::FromSeconds(F64::FromRaw(1), Ceil), Millis(1));
    EXPECT_EQ(VantDuration::FromSeconds(F64::Parse("-0.0005"), Floor), Millis(-1));
    // 0.1 s has no exact F64 form and is stored slightly low, so converting back gives 99.9999 ms,
    // which Floor turns into 99.
    EXPECT_EQ(VantDuration::FromSeconds(Millis(100).ToSecondsF64(), Floor), Millis(99));
    EXPECT_EQ(VantDuration::FromSeconds(F64::MaxValue, Ceil), Millis(2'147'483'648'000));
    // 2^31 seconds is one too many for the integer part, which is held at 2147483647 while the
    // fraction stays zero.
    EXPECT_EQ(Millis(2'147'483'648'000).ToSecondsF64().Raw, 0x7FFFFFFF00000000);
    EXPECT_EQ(Millis(-2'147'483'648'500).ToSecondsF64(), F64::MinValue);
    // 0.999 s at 15 ticks per second is 14.985 ticks, cut to 14. The negative case gives -0.015
    // and is cut to 0, not floored to -1.
    EXPECT_EQ(Millis(999).ToLocalTicks(15), 14);
    EXPECT_EQ(Millis(-1).ToLocalTicks(15), 0);
}

TEST(DateTime, KnowsTheCalendar) {
    // A day that the target month lacks becomes that month's last day. The same holds for 29
    // February in 2100, which is not a leap year.
    EXPECT_EQ(DateTime(2020, 1, 31, 8).AddMonths(1), DateTime(2020, 2, 29, 8));
    EXPECT_EQ(DateTime(2020, 1, 31).AddMonths(-2), DateTime(2019, 11, 30));
    EXPECT_EQ(DateTime(2000, 2, 29).AddYears(100), DateTime(2100, 2, 28));
    EXPECT_EQ(DateTime(1969, 12, 31, 23).Date(), DateTime(1969, 12, 31));
    EXPECT_EQ(DateTime(2019, 9, 2).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(1, 1, 1), DateTime::MinValue);
    EXPECT_THROW(DateTime(2021, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddMonths(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue + TimeSpan(1), ArgumentOutOfRangeException);
}

TEST(DateTime, ParsesPatternsAndIso8601) {
    EXPECT_EQ(DateTime::TryParseExact("2022-6-01 7:05", "yyyy-M-d H:m"), DateTime(2022, 6, 1, 7, 5));
    // In turn: yyyy needs four digits, June has 30 days, trailing text is refused, M takes at most
    // two digits, and the day is missing.
    for (const char* text : {"22-6-1", "2022-6-31", "2022-6-1 ", "2022-006-1", "2022-6"}) {
        EXPECT_FALSE(DateTime::TryParseExact(text, "yyyy-M-d")) << text;
    }

    EXPECT_EQ(DateTime::TryParseISO8601("2021-03-04"), DateTime(2021, 3, 4));
    EXPECT_EQ(DateTime::TryParseISO8601("2021-03-04T05:06:07.089Z"), DateTime(2021, 3, 4, 5, 6, 7, 89));
    // The offset is subtracted to reach UTC: 01:06 minus 2:30 is 22:36 on the previous day. In the
    // last refused text below, the same step would land before DateTime::MinValue.
    EXPECT_EQ(DateTime::TryParseISO8601("2021-03-04T01:06+02:30"), DateTime(2021, 3, 3, 22, 36));
    for (const char* text : {"2021-03-04T", "2021-03-04T05:06:7", "2021-03-04T05:06Z01", "0001-01-01T00:00+01"}) {
        EXPECT_FALSE(DateTime::TryParseISO8601(text)) << text;
    }
}

TEST(TimeRules, DailyWindowsIncludeBothEndsAndWrapPastMidnight) {
    const auto isWithin = [](int32_t hour, int32_t minute, int32_t startHour, int32_t hours) {
        return TimeUtils::IsWithinDailyWindow(VantTime::FromDateTime(DateTime(2022, 6, 1, hour, minute)),
                                              VantDuration::FromHours(startHour), VantDuration::FromHours(hours));
    };
    // The window opens at 22:00 and closes 4 hours later, so 02:00 is still inside and 02:01 is
    // not.
    EXPECT_TRUE(isWithin(22, 0, 22, 4));
    EXPECT_TRUE(isWithin(2, 0, 22, 4));
    EXPECT_FALSE(isWithin(2, 1, 22, 4));
    EXPECT_FALSE(isWithin(7, 59, 8, 4));
    EXPECT_THROW(isWithin(0, 0, 24, 1), ArgumentException);
    EXPECT_THROW(isWithin(0, 0, 0, 0), ArgumentException);
}

TEST(TimeRules, SkippingTimeNeitherSetsNorClearsATimestamp) {
    const auto skip = TimeHelper::SubtractDurationFromTimestampIfGreaterThanEpoch;
    // The epoch stands for an unset timestamp and must stay as it is. A set one stops at 1 ms,
    // because 5 - 10 would otherwise reach the unset value or pass below it.
    EXPECT_EQ(skip(VantTime::Epoch, Millis(10)), VantTime::Epoch);
    EXPECT_EQ(skip(VantTime::Epoch + Millis(5), Millis(10)).MillisecondsSinceEpoch, 1);
}

} // namespace
} // namespace Vantor
