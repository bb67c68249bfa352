/*
 * Works out when a calendar schedule is enabled and visible around a given moment. QueryOccasions
 * moves the player's time into the schedule's calendar time, finds the previous and the current or
 * next enabled range there, then adds preview, ending soon and review and converts the results to
 * UTC. The calendar arithmetic is done before that conversion, so that months and days follow the
 * schedule's own calendar. The constructor checks the periods against rough estimates, as a month
 * has no fixed length.
 */
#include "sdk/features/schedules/vant_schedule.h"

#include <algorithm>
#include <array>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

constexpr int32_t MonthsPerYear = 12;

std::array<int32_t, 6> UnitsOf(const VantCalendarPeriod& period) {
    return {period.Years, period.Months, period.Days, period.Hours, period.Minutes, period.Seconds};
}

// A negative amount counts as a unit too; IsValidRecurrencePeriod checks the sign.
bool HasSingleUnit(const VantCalendarPeriod& period) {
    return std::ranges::count_if(UnitsOf(period), [](int32_t amount) { return amount != 0; }) == 1;
}

// One month and two days come to 30 days with 28 days a month, and to 33 with 31.
VantDuration Estimate(const VantCalendarPeriod& period, int32_t daysPerMonth, int32_t daysPerYear) {
    return period.ExactPart() + VantDuration::FromDays(daysPerMonth) * period.Months +
           VantDuration::FromDays(daysPerYear) * period.Years;
}

template <class... Periods>
void Require(bool isMet, const char* parameter, std::string_view message, const Periods&... periods) {
    // The message is formatted only on failure.
    if (!isMet) throw ArgumentException(Format(message, periods...), parameter);
}

} // namespace

// TimeMode has number 100, clear of the 1 to 7 that VantRecurringCalendarSchedule gives its own
// members.
VANT_ABSTRACT(VantScheduleBase, "Vantor.Core.Schedule",
    Member(100, TimeMode));

VANT_CLASS(VantRecurringCalendarSchedule, "Vantor.Core.Schedule",
    Base(VantScheduleBase),
    TypeCode(1),
    Member(1, Start),
    Member(2, Duration),
    Member(7, EndingSoon),
    Member(3, Preview),
    Member(4, Review),
    Member(5, Recurrence),
    Member(6, NumRepeats));

std::string VantTimeRange::ToString() const {
    return Format("VantTimeRange{{ Start={0}, End={1} }}", Start, End);
}

bool VantScheduleBase::IsEnabledAt(PlayerLocalTime time) const {
    const Nullable<VantScheduleOccasion> occasion = TryGetCurrentOrNextEnabledOccasion(time);
    // The previous occasion need not be asked, since it has ended. An occasion still to come fails
    // the range test.
    return occasion && occasion->IsEnabledAt(time.Time);
}

VantDuration VantScheduleBase::ScheduleUtcOffset(VantDuration playerUtcOffset) const {
    return TimeMode == VantScheduleTimeMode::Local ? playerUtcOffset : VantDuration::Zero;
}

// The reverse of ScheduleLocalDateTimeToVantTime. For a player at +2 hours, 10:00 UTC is 12:00 in
// a Local schedule and stays 10:00 in a Utc one.
DateTime VantScheduleBase::ToScheduleLocalDateTime(PlayerLocalTime time) const {
    return time.Time.ToDateTime() + ScheduleUtcOffset(time.UtcOffset);
}

VantTime VantScheduleBase::ScheduleLocalDateTimeToVantTime(DateTime dateTime, VantDuration playerUtcOffset) const {
    return VantTime::FromDateTime(dateTime - ScheduleUtcOffset(playerUtcOffset));
}

// One offset serves both ends, so the range is as long in UTC as in calendar time.
VantTimeRange VantScheduleBase::ScheduleLocalDateTimeRangeToTimeRange(DateTimeRange range,
                                                                      VantDuration playerUtcOffset) const {
    return {ScheduleLocalDateTimeToVantTime(range.Start, playerUtcOffset),
            ScheduleLocalDateTimeToVantTime(range.End, playerUtcOffset)};
}

VantRecurringCalendarSchedule::VantRecurringCalendarSchedule(VantScheduleTimeMode timeMode, VantCalendarDateTime start,
                                                             VantCalendarPeriod duration, VantCalendarPeriod endingSoon,
                                                             VantCalendarPeriod preview, VantCalendarPeriod review,
                                                             Nullable<VantCalendarPeriod> recurrence,
                                                             Nullable<int32_t> numRepeats)
    : Start(start),
      Duration(duration),
      EndingSoon(endingSoon),
      Preview(preview),
      Review(review),
      Recurrence(recurrence) {
    TimeMode = timeMode;
    // Must come before ValidateRecurrence, which reads NumRepeats.
    if (numRepeats && *numRepeats >= 0) NumRepeats = numRepeats;
    ValidatePeriods();
    ValidateRecurrence();
}

void VantRecurringCalendarSchedule::ValidatePeriods() const {
    const auto upper = PeriodToRoughUpperDurationEstimate;
    const VantDuration zero = VantDuration::Zero;
    // The upper estimate lets through a period that could be positive: one month less 30 days
    // counts as 31 - 30 = 1 day.
    Require(upper(Duration) > zero, "duration", "Duration cannot be zero or negative: {0}", Duration);
    Require(upper(EndingSoon) >= zero, "endingSoon", "'Ending soon' period cannot be negative: {0}", EndingSoon);
    Require(upper(Preview) >= zero, "preview", "Preview cannot be negative: {0}", Preview);
    Require(upper(Review) >= zero, "review", "Review cannot be negative: {0}", Review);
    // Refuses only what is too long for any month length. An ending soon of one month passes with
    // a duration of 30 days, since 28 <= 30.
    Require(PeriodToRoughLowerDurationEstimate(EndingSoon) <= upper(Duration), "endingSoon",
            "'Ending soon' period cannot be longer than duration: ending soon is {0}, duration is {1}", EndingSoon,
            Duration);
}

void VantRecurringCalendarSchedule::ValidateRecurrence() const {
    // Returning here also lets the checks below dereference Recurrence.
    if (!Recurrence) return Require(!NumRepeats, "numRepeats", "NumRepeats must be omitted if recurrence is omitted");

    const auto lower = PeriodToRoughLowerDurationEstimate;
    Require(!Recurrence->IsNone(), "recurrence", "Recurrence period must be non-zero: {0}", Recurrence);
    Require(IsValidRecurrencePeriod(*Recurrence), "recurrence",
            "Recurrence period must have exactly one non-zero unit, and must be positive: {0}", Recurrence);
    // With a monthly recurrence, 1 day of preview, 28 of duration and 2 of review make 31 and
    // pass; one more day fails. Visible ranges of neighbouring occasions can therefore overlap in
    // a shorter month.
    Require(lower(Preview) + lower(Duration) + lower(Review) <= PeriodToRoughUpperDurationEstimate(*Recurrence),
            "recurrence",
            "Preview + duration + review cannot be longer than recurrence: preview={0}, duration={1}, review={2}, "
            "recurrence={3}",
            Preview, Duration, Review, Recurrence);
}

bool VantRecurringCalendarSchedule::IsValidRecurrencePeriod(const VantCalendarPeriod& period) {
    // With exactly one non-zero amount and none below zero, that amount must be positive.
    return HasSingleUnit(period) && std::ranges::min(UnitsOf(period)) >= 0;
}

VantDuration VantRecurringCalendarSchedule::PeriodToRoughLowerDurationEstimate(const VantCalendarPeriod& period) {
    return Estimate(period, /*daysPerMonth=*/28, /*daysPerYear=*/365);
}

VantDuration VantRecurringCalendarSchedule::PeriodToRoughUpperDurationEstimate(const VantCalendarPeriod& period) {
    return Estimate(period, /*daysPerMonth=*/31, /*daysPerYear=*/366);
}

// From 15 November 2023, every two months, 10 February 2024 gives (12 + 2 - 11) / 2 = 1, the cycle
// of 15 January. Division rounds towards zero, so a moment shortly before origin can also give 0;
// QueryEnabledDateTimeRanges handles times before the start itself.
int32_t VantRecurringCalendarSchedule::ComputeCycleIndex(DateTime origin, const VantCalendarPeriod& recurrence,
                                                         DateTime now) {
    // Keeps a zero period from reaching the divisions below. The constructor's checks do not cover
    // a schedule read from bytes.
    Require(
        HasSingleUnit(recurrence), "recurrence",
        "Invalid recurrence period; recurrence period must have exactly one non-zero unit, and must be positive: {0}",
        recurrence);

    const int32_t years = now.Year() - origin.Year();
    if (recurrence.Years != 0) return years / recurrence.Years;
    if (recurrence.Months != 0) return (years * MonthsPerYear + now.Month() - origin.Month()) / recurrence.Months;
    return static_cast<int32_t>(VantDuration::FromTimeSpan(now - origin).Milliseconds /
                                recurrence.ExactPart().Milliseconds);
}

DateTime VantRecurringCalendarSchedule::ShiftEpochToCycle(DateTime origin, const VantCalendarPeriod& recurrence,
                                                          int32_t cycleIndex) {
    return recurrence.AddMultipliedToDateTime(origin, cycleIndex);
}

Nullable<VantScheduleBase::DateTimeRange> VantRecurringCalendarSchedule::TryGetEnabledRange(int32_t index) const {
    // Callers rely on null for an index outside the schedule, such as the one before the first
    // occasion or after the last.
    if (index < 0 || (!Recurrence && index != 0) || (NumRepeats && index >= *NumRepeats)) return nullptr;

    const DateTime start = ShiftEpochToCycle(Start.ToDateTime(), Recurrence.ValueOrDefault(), index);
    return DateTimeRange{start, Duration.AddToDateTime(start)};
}

auto VantRecurringCalendarSchedule::QueryEnabledDateTimeRanges(DateTime now) const -> EnabledDateTimeRangesQueryResult {
    // The given range is the current or next one until it ends, and the previous one from then on.
    const auto around = [&](int32_t index) -> EnabledDateTimeRangesQueryResult {
        // The range is dereferenced unchecked, so around must be given the index of an occasion
        // that exists.
        const int32_t current = now < TryGetEnabledRange(index)->End ? index : index + 1;
        return {TryGetEnabledRange(current - 1), TryGetEnabledRange(current)};
    };

    if (!Recurrence) return around(0);
    // Must precede the test for the last occasion, where *NumRepeats - 1 would be -1 and have no
    // range.
    if (NumRepeats == 0) return {};
    if (now < Start.ToDateTime()) return {nullptr, TryGetEnabledRange(0)};
    // After the last occasion ends, the cycle index would keep growing past it. Here the last
    // occasion becomes the previous one and there is no next.
    if (NumRepeats && now >= TryGetEnabledRange(*NumRepeats - 1)->End) return around(*NumRepeats - 1);

    const int32_t cycle = ComputeCycleIndex(Start.ToDateTime(), *Recurrence, now);
    const Nullable<DateTimeRange> range = TryGetEnabledRange(cycle);
    // The computed cycle may not have begun. Monthly from 15 January, 10 March gives cycle 2,
    // which starts on 15 March, so the search goes around cycle 1. If February's occasion has
    // ended, it is the previous one and March's the next.
    return around(range && now >= range->Start ? cycle : cycle - 1);
}

Nullable<VantScheduleOccasion> VantRecurringCalendarSchedule::EnabledDateTimeRangeToOccasion(
    const Nullable<DateTimeRange>& range, VantDuration playerUtcOffset) const {
    if (!range) return nullptr;

    // Enabled from the 10th to the 17th, with a preview of 2 days and a review of 3, an occasion
    // is visible from the 8th to the 20th. Without an EndingSoon period, EndingSoonStartsAt equals
    // the end and IsEndingSoonAt is never true.
    const DateTimeRange visible{Preview.SubtractFromDateTime(range->Start), Review.AddToDateTime(range->End)};
    return VantScheduleOccasion{
        .EnabledRange = ScheduleLocalDateTimeRangeToTimeRange(*range, playerUtcOffset),
        .EndingSoonStartsAt =
            ScheduleLocalDateTimeToVantTime(EndingSoon.SubtractFromDateTime(range->End), playerUtcOffset),
        .VisibleRange = ScheduleLocalDateTimeRangeToTimeRange(visible, playerUtcOffset),
    };
}

VantScheduleOccasionsQueryResult VantRecurringCalendarSchedule::QueryOccasions(PlayerLocalTime time) const {
    const EnabledDateTimeRangesQueryResult ranges = QueryEnabledDateTimeRanges(ToScheduleLocalDateTime(time));
    // The offset used to enter calendar time must also be the one used to leave it.
    return {EnabledDateTimeRangeToOccasion(ranges.Previous, time.UtcOffset),
            EnabledDateTimeRangeToOccasion(ranges.CurrentOrNext, time.UtcOffset)};
}

} // namespace Vantor
