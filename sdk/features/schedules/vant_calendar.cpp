/*
 * Gives calendar dates and periods their JSON text and serialization tables, and does the
 * arithmetic that schedules build on. Dates pass through DateTime in both JSON directions. Years
 * and months are added by the calendar, the smaller units as an exact duration.
 */
#include "sdk/features/schedules/vant_calendar.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/json/json_converter.h"
#include "sdk/core/json/json_serialization.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

void WriteDateTime(JsonWriter& writer, ValueView value, const JsonSerialization::Options&) {
    writer.WriteString(value.As<VantCalendarDateTime>().ToDateTime().ToString("yyyy-MM-ddTHH:mm:ss"));
}

void ReadDateTime(JsonReader& reader, ValueRef value, const JsonSerialization::Options&) {
    // Keeps whole seconds; any finer part of the parsed time is dropped.
    value.As<VantCalendarDateTime>() = VantCalendarDateTime::FromDateTime(ParseJsonDateTime(reader.Text()));
}

void WritePeriod(JsonWriter& writer, ValueView value, const JsonSerialization::Options&) {
    // The names bind by position, so they must follow the field order of VantCalendarPeriod. One
    // month and twelve hours give P0Y1M0DT12H0M0S, where the M before the T means months and the
    // one after it minutes.
    const auto& [years, months, days, hours, minutes, seconds] = value.As<VantCalendarPeriod>();
    writer.WriteString(Format("P{0}Y{1}M{2}DT{3}H{4}M{5}S", years, months, days, hours, minutes, seconds));
}

} // namespace

VANT_STRUCT(VantCalendarDateTime, "Vantor.Core.Schedule",
    Attribute(JsonConverter{&WriteDateTime, &ReadDateTime}),
    Member(1, Year),
    Member(2, Month),
    Member(3, Day),
    Member(4, Hour),
    Member(5, Minute),
    Member(6, Second));

VANT_STRUCT(VantCalendarPeriod, "Vantor.Core.Schedule",
    Attribute(JsonConverter{&WritePeriod}),
    Member(1, Years),
    Member(2, Months),
    Member(3, Days),
    Member(4, Hours),
    Member(5, Minutes),
    Member(6, Seconds));

VantCalendarDateTime::VantCalendarDateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                           int32_t second)
    : Year(year), Month(month), Day(day), Hour(hour), Minute(minute), Second(second) {
    // The default constructor and direct writes to the fields do not pass this check.
    if (!DateTime::IsValid(year, month, day, hour, minute, second)) {
        throw ArgumentOutOfRangeException("Invalid date and/or time parameters");
    }
}

VantCalendarDateTime VantCalendarDateTime::FromDateTime(DateTime dateTime) {
    return {dateTime.Year(), dateTime.Month(), dateTime.Day(), dateTime.Hour(), dateTime.Minute(), dateTime.Second()};
}

std::string VantCalendarDateTime::ToString() const {
    return Format("VantCalendarDateTime{{ {0}-{1:00}-{2:00}, {3:00}:{4:00}:{5:00} }}", Year, Month, Day, Hour, Minute,
                  Second);
}

// The exact part goes last, and the order matters: 30 January 2023 plus one month and one day is
// 28 February, then 1 March, while adding the day first would end on 28 February. Subtracting does
// not always undo adding: 31 March less a month is the end of February, and a month later it is
// the 28th or 29th of March.
DateTime VantCalendarPeriod::AddMultipliedToDateTime(DateTime dateTime, int32_t multiplier) const {
    return dateTime.AddYears(Years * multiplier).AddMonths(int64_t{Months} * multiplier) + ExactPart() * multiplier;
}

// Leaves out years and months, whose length depends on the date, so callers must account for those
// themselves.
VantDuration VantCalendarPeriod::ExactPart() const {
    return VantDuration::FromDays(Days) + VantDuration::FromHours(Hours) + VantDuration::FromMinutes(Minutes) +
           VantDuration::FromSeconds(Seconds);
}

std::string VantCalendarPeriod::ToString() const {
    return Format("VantCalendarPeriod{{ Years={0}, Months={1}, Days={2}, Hours={3}, Minutes={4}, Seconds={5} }}", Years,
                  Months, Days, Hours, Minutes, Seconds);
}

} // namespace Vantor
