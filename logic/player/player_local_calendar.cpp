/*
 * Converts moments into cycle numbers, and cycle numbers back into moments, on a clock shifted by
 * the player's UTC offset. Everything is measured from one fixed epoch, moved by that offset. The
 * quarter, dual and day functions are the general cycle functions with a fixed length, so a change
 * to those reaches them all. Weeks have their own epoch, one day later.
 */
#include "logic/player/player_local_calendar.h"

#include "sdk/core/math/integers.h"
#include "sdk/model/player/player_model_base.h"

namespace GameLogic::PlayerLocalCalendar {
namespace {

constexpr VantDuration QuarterCycle = VantDuration::FromHours(6);
constexpr VantDuration DualCycle = VantDuration::FromHours(12);
constexpr VantDuration Day = VantDuration::FromDays(1);
constexpr int32_t DaysPerWeek = 7;

// A Sunday midnight in UTC, which is why a day number modulo 7 counts from Sunday.
constexpr VantTime OurCustomEpoch = VantTime::FromMillisecondsSinceEpoch(1'567'296'000'000);
constexpr VantTime OurCustomFirstWeekEpoch = OurCustomEpoch + Day;

// Keeps only the largest nonzero unit: 90 minutes becomes 1 hour. The 6-hour, 12-hour and 1-day
// cycles have a single unit and pass unchanged.
VantDuration LargestUnitOf(VantDuration length) {
    if (length.DaysPart() >= 1) return Day * length.DaysPart();
    if (length.HoursPart() >= 1) return VantDuration::FromHours(length.HoursPart());
    if (length.MinutesPart() >= 1) return VantDuration::FromMinutes(length.MinutesPart());
    return VantDuration::FromSeconds(length.SecondsPart());
}

} // namespace

VantTime OurCustomEpochLocal(VantDuration utcOffset) {
    // Clocks ahead of UTC reach midnight earlier, hence the subtraction: at +2 hours, day 0 starts
    // at 22:00 UTC on 31 August.
    return OurCustomEpoch - utcOffset;
}

VantTime OurCustomFirstWeekEpochLocal(VantDuration utcOffset) {
    return OurCustomFirstWeekEpoch - utcOffset;
}

int64_t DivideRoundDown(VantDuration dividend, VantDuration divisor) {
    return divisor == VantDuration::Zero ? 0 : Divide(dividend.Milliseconds, divisor.Milliseconds);
}

int64_t CalculateCurrentDynamicCycleNumberFromLocalEpoch(PlayerLocalTime time, VantDuration length) {
    return DivideRoundDown(time.Time - OurCustomEpochLocal(time.UtcOffset), length);
}

VantTime GetExactTimeOfNextDynamicCycleStart(PlayerLocalTime time, VantDuration length) {
    // For days at +2 hours, 21:30 UTC on 2 September is 47.5 hours after the local epoch, so day
    // 1. The next start is the epoch plus 2 days, 22:00 UTC that evening, 30 minutes away.
    const int64_t nextCycle = CalculateCurrentDynamicCycleNumberFromLocalEpoch(time, length) + 1;
    return OurCustomEpochLocal(time.UtcOffset) + LargestUnitOf(length) * nextCycle;
}

VantDuration CalculateDurationTillNextDynamicCycleNumber(PlayerLocalTime time, VantDuration length) {
    return GetExactTimeOfNextDynamicCycleStart(time, length) - time.Time;
}

int64_t CalculateCurrentQuarterCycleNumberFromLocalEpoch(PlayerLocalTime time) {
    return CalculateCurrentDynamicCycleNumberFromLocalEpoch(time, QuarterCycle);
}

VantTime GetExactTimeOfNextQuarterCycleStart(PlayerLocalTime time) {
    return GetExactTimeOfNextDynamicCycleStart(time, QuarterCycle);
}

VantDuration CalculateDurationTillNextQuarterCycleNumber(PlayerLocalTime time) {
    return CalculateDurationTillNextDynamicCycleNumber(time, QuarterCycle);
}

int64_t CalculateCurrentDualCycleNumberFromLocalEpoch(PlayerLocalTime time) {
    return CalculateCurrentDynamicCycleNumberFromLocalEpoch(time, DualCycle);
}

VantTime GetExactTimeOfNextDualCycleStart(PlayerLocalTime time) {
    return GetExactTimeOfNextDynamicCycleStart(time, DualCycle);
}

VantDuration CalculateDurationTillNextDualCycleNumber(PlayerLocalTime time) {
    return CalculateDurationTillNextDynamicCycleNumber(time, DualCycle);
}

int64_t GetCurrentLocalDaySinceEpoch(PlayerLocalTime time) {
    return CalculateCurrentDynamicCycleNumberFromLocalEpoch(time, Day);
}

VantTime GetExactTimeOfNextLocalDayStart(PlayerLocalTime time) {
    return GetExactTimeOfNextDynamicCycleStart(time, Day);
}

VantDuration GetDurationUntilNextLocalDay(PlayerLocalTime time) {
    return CalculateDurationTillNextDynamicCycleNumber(time, Day);
}

int64_t LocalDaySinceEpoch(const IPlayerModelBase& player) {
    return GetCurrentLocalDaySinceEpoch(player.GetCurrentLocalTime());
}

int64_t LocalDaySinceEpoch(const IPlayerModelBase& player, VantTime timestamp) {
    // The player's present offset is applied to any timestamp, so after a change of time zone an
    // old timestamp may fall on a different day number.
    return GetCurrentLocalDaySinceEpoch({timestamp, player.GetCurrentLocalTime().UtcOffset});
}

VantTime GetTimeOfLocalDayStart(VantDuration utcOffset, int64_t day) {
    // The inverse of the day number: it gives the first moment of that day in UTC terms.
    return OurCustomEpochLocal(utcOffset) + Day * day;
}

int32_t GetDayOfWeek(PlayerLocalTime time) {
    return static_cast<int32_t>(GetCurrentLocalDaySinceEpoch(time) % DaysPerWeek);
}

int32_t GetWeekNumberFromTime(PlayerLocalTime time) {
    const VantDuration sinceFirstWeek = time.Time - OurCustomFirstWeekEpochLocal(time.UtcOffset);
    // Adding 1 makes the first Monday open week 1. Sunday 8 September is 6 days on, giving 0 + 1 =
    // 1; Monday the 9th is 7 days on, giving 2. Truncation puts day 0, the Sunday before, in week
    // 1 as well.
    return static_cast<int32_t>(DivideRoundDown(sinceFirstWeek, Day * DaysPerWeek) + 1);
}

} // namespace GameLogic::PlayerLocalCalendar
