// Numbers the days, weeks and shorter cycles of a player's own clock, so that daily things turn over at the player's
// midnight. Divisions truncate toward zero, so the cycles on both sides of the epoch share a number.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/model/player/player_location.h"

namespace Vantor {
class IPlayerModelBase;
}

namespace GameLogic::PlayerLocalCalendar {

/// The start of day 0, which is Sunday 1 September 2019, on a clock with this offset.
VantTime OurCustomEpochLocal(VantDuration utcOffset);
/// The start of week 1, the Monday after.
VantTime OurCustomFirstWeekEpochLocal(VantDuration utcOffset);
/// 0 when the divisor is.
int64_t DivideRoundDown(VantDuration dividend, VantDuration divisor);

int64_t GetCurrentLocalDaySinceEpoch(PlayerLocalTime time);
int64_t LocalDaySinceEpoch(const IPlayerModelBase& player);
int64_t LocalDaySinceEpoch(const IPlayerModelBase& player, VantTime timestamp);
VantTime GetTimeOfLocalDayStart(VantDuration utcOffset, int64_t day);
VantTime GetExactTimeOfNextLocalDayStart(PlayerLocalTime time);
VantDuration GetDurationUntilNextLocalDay(PlayerLocalTime time);

// Cycles of 6 hours.
int64_t CalculateCurrentQuarterCycleNumberFromLocalEpoch(PlayerLocalTime time);
VantTime GetExactTimeOfNextQuarterCycleStart(PlayerLocalTime time);
VantDuration CalculateDurationTillNextQuarterCycleNumber(PlayerLocalTime time);

// Cycles of 12 hours.
int64_t CalculateCurrentDualCycleNumberFromLocalEpoch(PlayerLocalTime time);
VantTime GetExactTimeOfNextDualCycleStart(PlayerLocalTime time);
VantDuration CalculateDurationTillNextDualCycleNumber(PlayerLocalTime time);

// Cycles of any length. The next start counts only the length's largest unit: 1 day 6 hours steps by whole days.
int64_t CalculateCurrentDynamicCycleNumberFromLocalEpoch(PlayerLocalTime time, VantDuration length);
VantTime GetExactTimeOfNextDynamicCycleStart(PlayerLocalTime time, VantDuration length);
VantDuration CalculateDurationTillNextDynamicCycleNumber(PlayerLocalTime time, VantDuration length);

/// Sunday is 0. Negative before the epoch.
int32_t GetDayOfWeek(PlayerLocalTime time);
int32_t GetWeekNumberFromTime(PlayerLocalTime time);

} // namespace GameLogic::PlayerLocalCalendar
