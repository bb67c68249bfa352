/*
 * Checks calendar schedules from the outside: where occasions start and end, which phases surround
 * them, how they recur and which periods the constructor refuses. The first test squeezes a query
 * into a string of two dates, so that a case is one table row; the later ones read the times of a
 * single occasion. Expected times are UTC, and a player's offset reaches the schedule with the
 * question.
 */
#include "sdk/features/schedules/vant_schedule.h"

#include <gmock/gmock.h>

#include "sdk/core/exceptions.h"

namespace Vantor {
namespace {

using Period = VantCalendarPeriod;
using Schedule = VantRecurringCalendarSchedule;
constexpr auto Utc = VantScheduleTimeMode::Utc;
const VantCalendarDateTime January31(2024, 1, 31, 0, 0, 0);

// A date without a time means midnight, which the cases at the edge of an occasion rely on.
VantTime At(std::string_view iso) {
    return VantTime::FromDateTime(DateTime::TryParseISO8601(iso).value());
}

// The days on which the previous and the current or next occasion start.
std::string Around(const Schedule& schedule, std::string_view now) {
    const auto day = [](const Nullable<VantScheduleOccasion>& occasion) {
        return occasion ? occasion->EnabledRange.Start.ToDateTime().ToString("yyyy-MM-dd") : "none";
    };
    const VantScheduleOccasionsQueryResult result = schedule.QueryOccasions({At(now), VantDuration::Zero});
    return day(result.PreviousEnabledOccasion) + " " + day(result.CurrentOrNextEnabledOccasion);
}

TEST(VantSchedule, FindsTheOccasionsAroundATime) {
    const Schedule once(Utc, January31, {.Days = 2});
    // The last argument limits the number of occasions: 0 leaves none, 3 ends the monthly schedule
    // with March, and -1 sets no limit.
    const Schedule never(Utc, January31, {.Days = 2}, {}, {}, {}, Period{.Days = 7}, 0);
    const Schedule weekly(Utc, January31, {.Days = 2}, {}, {}, {}, Period{.Days = 7}, -1);
    const Schedule monthly(Utc, January31, {.Days = 2}, {}, {}, {}, Period{.Months = 1}, 3);
    const Schedule yearly(Utc, January31, {.Days = 2}, {}, {}, {}, Period{.Years = 1});

    // The end of an occasion is exclusive: two days from January 31 still run at
    // 2024-02-01T23:59:59 and are over at 2024-02-02. Months are counted from the first start, not
    // from a clamped one, so February 29 is followed by March 31 and not by March 29.
    const std::tuple<const Schedule&, const char*, const char*> cases[] = {
        {once, "2024-01-01", "none 2024-01-31"},          {once, "2024-02-01T23:59:59", "none 2024-01-31"},
        {once, "2024-02-02", "2024-01-31 none"},          {never, "2024-01-31", "none none"},
        {weekly, "2023-01-01", "none 2024-01-31"},        {weekly, "2024-02-14", "2024-02-07 2024-02-14"},
        {weekly, "2024-02-16", "2024-02-14 2024-02-21"},  {monthly, "2024-02-01", "none 2024-01-31"},
        {monthly, "2024-02-10", "2024-01-31 2024-02-29"}, {monthly, "2024-03-15", "2024-02-29 2024-03-31"},
        {monthly, "2024-04-01", "2024-02-29 2024-03-31"}, {monthly, "2030-01-01", "2024-03-31 none"},
        {yearly, "2026-01-05", "2025-01-31 2026-01-31"},
    };
    for (const auto& [schedule, now, expected] : cases) EXPECT_EQ(Around(schedule, now), expected) << now;
}

TEST(VantSchedule, AnOccasionHasItsPhasesInThePlayersTimeZone) {
    const VantCalendarDateTime start(2024, 5, 1, 10, 0, 0);
    // The periods are duration, 'ending soon', preview and review. At an offset of +2 the local
    // 10:00 is 08:00 UTC, so the occasion is enabled until 12:00, ending soon from 11:00 and
    // visible from 06:00 to 15:00.
    const Schedule local(VantScheduleTimeMode::Local, start, {.Hours = 4}, {.Hours = 1}, {.Hours = 2}, {.Hours = 3});
    const PlayerLocalTime now{At("2024-05-01T08:00:00"), VantDuration::FromHours(2)};
    const VantScheduleOccasion occasion = *local.TryGetCurrentOrNextEnabledOccasion(now);

    EXPECT_EQ(occasion.EnabledRange, (VantTimeRange{now.Time, At("2024-05-01T12:00:00")}));
    EXPECT_EQ(occasion.VisibleRange, (VantTimeRange{At("2024-05-01T06:00:00"), At("2024-05-01T15:00:00")}));
    EXPECT_TRUE(occasion.IsEndingSoonAt(At("2024-05-01T11:00:00")));
    EXPECT_FALSE(occasion.IsEndingSoonAt(At("2024-05-01T10:59:59")));
    // The phases meet without overlapping: the start no longer counts as preview, and the end
    // already counts as review.
    EXPECT_FALSE(occasion.IsPreviewedAt(occasion.EnabledRange.Start));
    EXPECT_TRUE(occasion.IsReviewedAt(occasion.EnabledRange.End));
    EXPECT_TRUE(local.IsEnabledAt(now));
    EXPECT_FALSE(Schedule(Utc, start, {.Hours = 4}).IsEnabledAt(now));
}

TEST(VantSchedule, ClampsTheDayAndFollowsTheOffsetOfEachQuestion) {
    const VantCalendarDateTime leapDay(2024, 2, 29, 10, 0, 0);
    const Schedule yearly(Utc, leapDay, {.Hours = 4}, {.Hours = 4}, {}, {}, Period{.Years = 1});
    const Schedule local(VantScheduleTimeMode::Local, leapDay, {.Hours = 4}, {}, {}, {}, Period{.Years = 1});
    struct Case {
        const Schedule& Of;
        int32_t OffsetHours;
        const char* Now;
        const char* Start;
        const char* EndingSoon;
    };
    // The 29th returns in 2028 after the clamped years. An offset of 9 does not move a UTC
    // schedule, while the local 10:00 falls at 08:00 UTC for +2 and at 15:00 UTC for -5. An
    // 'ending soon' as long as the duration begins at the start, and an empty one at the end.
    const Case cases[] = {
        {yearly, 0, "2025-01-01", "2025-02-28T10:00:00", "2025-02-28T10:00:00"},
        {yearly, 0, "2028-02-29T13:59:59", "2028-02-29T10:00:00", "2028-02-29T10:00:00"},
        {yearly, 9, "2026-03-01", "2027-02-28T10:00:00", "2027-02-28T10:00:00"},
        {local, 2, "2025-02-28T08:00:00", "2025-02-28T08:00:00", "2025-02-28T12:00:00"},
        {local, -5, "2025-02-28T08:00:00", "2025-02-28T15:00:00", "2025-02-28T19:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Now);
        const auto occasion =
            c.Of.TryGetCurrentOrNextEnabledOccasion({At(c.Now), VantDuration::FromHours(c.OffsetHours)});
        ASSERT_TRUE(occasion);
        EXPECT_EQ(occasion->EnabledRange.Start, At(c.Start));
        EXPECT_EQ(occasion->EndingSoonStartsAt, At(c.EndingSoon));
    }
}

TEST(VantSchedule, RefusesPeriodsThatDoNotFitTogether) {
    const Period day{.Days = 1};
    const Period negative{.Hours = -1};
    struct Case {
        const char* Message;
        Period Duration, EndingSoon, Preview, Review;
        Nullable<Period> Recurrence;
    };
    // Leaving out the recurrence is allowed, but a present Period{} is a recurrence of zero and is
    // refused. In the last row 1 + 30 + 1 days make 32, more than the 31 that a month can hold.
    const Case cases[] = {
        {"Duration cannot be zero or negative: VantCalendarPeriod{ Years=0, Months=0, Days=0, Hours=0,"},
        {"'Ending soon' period cannot be negative", day, negative},
        {"Preview cannot be negative", day, {}, negative},
        {"Review cannot be negative", day, {}, {}, negative},
        {"'Ending soon' period cannot be longer than duration", day, {.Hours = 25}},
        {"Recurrence period must be non-zero", day, {}, {}, {}, Period{}},
        {"Recurrence period must have exactly one non-zero unit", day, {}, {}, {}, Period{.Days = 2, .Hours = 1}},
        {"Preview + duration + review cannot be longer", {.Days = 30}, {}, day, day, Period{.Months = 1}},
    };
    for (const Case& c : cases) {
        EXPECT_THAT([&] { Schedule(Utc, January31, c.Duration, c.EndingSoon, c.Preview, c.Review, c.Recurrence); },
                    testing::ThrowsMessage<ArgumentException>(testing::StartsWith(c.Message)));
    }
    // Months count as 28 days on the side that must fit and as 31 on the side that must hold it.
    EXPECT_NO_THROW(Schedule(Utc, January31, {.Days = 30}, {.Months = 1}));
    // The duration counts as 28 days here, so 1 + 28 + 1 = 30 fit into a recurrence of 31.
    EXPECT_NO_THROW(Schedule(Utc, January31, {.Months = 1}, {}, day, day, Period{.Months = 1}));
    // Only recurrences clamp the day; a date that does not exist cannot be constructed.
    EXPECT_THROW(VantCalendarDateTime(2023, 2, 29, 0, 0, 0), ArgumentOutOfRangeException);
}

} // namespace
} // namespace Vantor
