/*
 * Checks local days, weeks and cycles, counted from a midnight three hours ahead of UTC.
 */
#include "logic/player/player_local_calendar.h"

#include <gtest/gtest.h>

namespace GameLogic::PlayerLocalCalendar {
namespace {

constexpr VantDuration Hour = VantDuration::FromHours(1);
constexpr VantDuration Day = VantDuration::FromDays(1);
constexpr VantDuration Offset = Hour * 3;
/// 2019-08-31 21:00 UTC, when day 0 starts three hours east.
constexpr VantTime Midnight = VantTime::FromMillisecondsSinceEpoch(1'567'285'200'000);

PlayerLocalTime After(VantDuration duration) {
    return {Midnight + duration, Offset};
}

TEST(PlayerLocalCalendar, DaysTurnAtThePlayersMidnight) {
    EXPECT_EQ(GetCurrentLocalDaySinceEpoch(After(Day - VantDuration::FromMilliseconds(1))), 0);
    EXPECT_EQ(GetCurrentLocalDaySinceEpoch(After(Day)), 1);
    // Division cuts towards zero, so the hour before day 0 counts as day 0 too.
    EXPECT_EQ(GetCurrentLocalDaySinceEpoch(After(-Hour)), 0);
    EXPECT_EQ(GetExactTimeOfNextLocalDayStart(After(Day)), Midnight + Day * 2);
    EXPECT_EQ(GetTimeOfLocalDayStart(Offset, 3), Midnight + Day * 3);
    // At 13:00 the next quarter starts at 18:00 and the next half at 24:00.
    EXPECT_EQ(CalculateDurationTillNextQuarterCycleNumber(After(Hour * 13)), Hour * 5);
    EXPECT_EQ(CalculateDurationTillNextDualCycleNumber(After(Hour * 13)), Hour * 11);
}

TEST(PlayerLocalCalendar, WeeksStartOnMonday) {
    EXPECT_EQ(GetDayOfWeek(After(Day * 7)), 0);
    // Days before the epoch keep their sign and do not wrap into 0 to 6.
    EXPECT_EQ(GetDayOfWeek(After(Day * -2)), -2);
    EXPECT_EQ(GetWeekNumberFromTime(After({})), 1);
    // Day 0 is a Sunday, so week 1 has eight days and week 2 starts on day 8.
    EXPECT_EQ(GetWeekNumberFromTime(After(Day * 8 - Hour)), 1);
    EXPECT_EQ(GetWeekNumberFromTime(After(Day * 8)), 2);
}

TEST(PlayerLocalCalendar, AMixedCycleIsScheduledByItsLargestUnit) {
    EXPECT_EQ(CalculateCurrentDynamicCycleNumberFromLocalEpoch(After(Hour * 61), Hour * 30), 2);
    // The largest unit of 30 hours is one day. Cycle 2 is followed by cycle 3, at 3 x 1 day.
    EXPECT_EQ(GetExactTimeOfNextDynamicCycleStart(After(Hour * 61), Hour * 30), Midnight + Day * 3);
    EXPECT_EQ(GetExactTimeOfNextDynamicCycleStart(After(Hour), VantDuration::FromSeconds(90)),
              Midnight + VantDuration::FromMinutes(41));
    // An empty cycle gives the epoch itself instead of dividing by zero.
    EXPECT_EQ(GetExactTimeOfNextDynamicCycleStart(After(Day), {}), Midnight);
}

} // namespace
} // namespace GameLogic::PlayerLocalCalendar
