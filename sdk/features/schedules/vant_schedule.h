// A schedule says in calendar terms when something is enabled, in UTC or in the player's local time. Each occasion is
// previewed, then enabled (and, towards its end, ending soon), then reviewed. Schedules are config data: the player's
// UTC offset comes with every question.
#pragma once

#include <string>

#include "sdk/features/schedules/vant_calendar.h"
#include "sdk/model/player/player_location.h"

namespace Vantor {

VANT_ENUM(VantScheduleTimeMode, Utc = 0, Local = 1);

/// From `Start` up to, and not including, `End`.
struct VantTimeRange {
    VantTime Start;
    VantTime End;

    bool Contains(VantTime time) const { return Start <= time && time < End; }

    std::string ToString() const;
    int32_t GetHashCode() const { return Start.GetHashCode() * 1797 + End.GetHashCode(); }
    bool operator==(const VantTimeRange&) const = default;
};

/// All in UTC.
struct VantScheduleOccasion {
    VantTimeRange EnabledRange;
    VantTime EndingSoonStartsAt;
    VantTimeRange VisibleRange;

    bool IsEnabledAt(VantTime time) const { return EnabledRange.Contains(time); }
    bool IsVisibleAt(VantTime time) const { return VisibleRange.Contains(time); }
    bool IsPreviewedAt(VantTime time) const { return IsVisibleAt(time) && time < EnabledRange.Start; }
    bool IsReviewedAt(VantTime time) const { return IsVisibleAt(time) && time >= EnabledRange.End; }
    bool IsEndingSoonAt(VantTime time) const { return IsEnabledAt(time) && time >= EndingSoonStartsAt; }
};

struct VantScheduleOccasionsQueryResult {
    /// The last one that has ended.
    Nullable<VantScheduleOccasion> PreviousEnabledOccasion;
    Nullable<VantScheduleOccasion> CurrentOrNextEnabledOccasion;
};

struct VantScheduleBase {
    /// In the schedule's own calendar time.
    struct DateTimeRange {
        DateTime Start;
        DateTime End;
    };

    VantScheduleTimeMode TimeMode = VantScheduleTimeMode::Utc;

    virtual ~VantScheduleBase() = default;

    virtual VantScheduleOccasionsQueryResult QueryOccasions(PlayerLocalTime time) const = 0;
    Nullable<VantScheduleOccasion> TryGetCurrentOrNextEnabledOccasion(PlayerLocalTime time) const {
        return QueryOccasions(time).CurrentOrNextEnabledOccasion;
    }
    bool IsEnabledAt(PlayerLocalTime time) const;

    VantDuration ScheduleUtcOffset(VantDuration playerUtcOffset) const;
    DateTime ToScheduleLocalDateTime(PlayerLocalTime time) const;
    VantTime ScheduleLocalDateTimeToVantTime(DateTime dateTime, VantDuration playerUtcOffset) const;
    VantTimeRange ScheduleLocalDateTimeRangeToTimeRange(DateTimeRange range, VantDuration playerUtcOffset) const;

protected:
    VantScheduleBase() = default;
    VantScheduleBase(const VantScheduleBase&) = default;
    VantScheduleBase& operator=(const VantScheduleBase&) = default;
};
VANT_DECLARE(VantScheduleBase);

struct VantRecurringCalendarSchedule final : VantScheduleBase {
    VantCalendarDateTime Start;
    VantCalendarPeriod Duration;
    VantCalendarPeriod EndingSoon;
    VantCalendarPeriod Preview;
    VantCalendarPeriod Review;
    /// From the start of one occasion to that of the next; null for a single occasion.
    Nullable<VantCalendarPeriod> Recurrence;
    /// The number of occasions; null for no end.
    Nullable<int32_t> NumRepeats;

    /// A schedule that is read from bytes is not checked.
    VantRecurringCalendarSchedule() = default;
    /// Throws `ArgumentException` for periods that do not fit together. A negative `numRepeats` counts as null.
    VantRecurringCalendarSchedule(VantScheduleTimeMode timeMode, VantCalendarDateTime start,
                                  VantCalendarPeriod duration, VantCalendarPeriod endingSoon = {},
                                  VantCalendarPeriod preview = {}, VantCalendarPeriod review = {},
                                  Nullable<VantCalendarPeriod> recurrence = nullptr,
                                  Nullable<int32_t> numRepeats = nullptr);

    VantScheduleOccasionsQueryResult QueryOccasions(PlayerLocalTime time) const override;

    /// Whole recurrences from `origin` to `now`. Years and months are counted by their fields alone, so the cycle may
    /// not have begun yet.
    static int32_t ComputeCycleIndex(DateTime origin, const VantCalendarPeriod& recurrence, DateTime now);
    /// In one step, so that a monthly schedule from the 31st returns to the 31st after a shorter month.
    static DateTime ShiftEpochToCycle(DateTime origin, const VantCalendarPeriod& recurrence, int32_t cycleIndex);
    static bool IsValidRecurrencePeriod(const VantCalendarPeriod& period);
    static VantDuration PeriodToRoughLowerDurationEstimate(const VantCalendarPeriod& period);
    static VantDuration PeriodToRoughUpperDurationEstimate(const VantCalendarPeriod& period);

private:
    struct EnabledDateTimeRangesQueryResult {
        Nullable<DateTimeRange> Previous;
        Nullable<DateTimeRange> CurrentOrNext;
    };

    void ValidatePeriods() const;
    void ValidateRecurrence() const;
    Nullable<DateTimeRange> TryGetEnabledRange(int32_t index) const;
    EnabledDateTimeRangesQueryResult QueryEnabledDateTimeRanges(DateTime now) const;
    Nullable<VantScheduleOccasion> EnabledDateTimeRangeToOccasion(const Nullable<DateTimeRange>& range,
                                                                  VantDuration playerUtcOffset) const;
};
VANT_DECLARE(VantRecurringCalendarSchedule);

} // namespace Vantor
