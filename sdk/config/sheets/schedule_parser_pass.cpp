/*
 * Reads the "#" columns of a sheet into a recurring calendar schedule. Prepare finds the schedule
 * member of the item type and records the column of each field; ParseItem uses both to build one
 * schedule per row, so Prepare has to come first. Each field has its own small parser, and these
 * decide whether an empty cell means a default, null or an error. An absent column is treated like
 * an empty cell, so a required field that has no column fails only when a row with a schedule is
 * parsed.
 */
#include "sdk/config/sheets/schedule_parser_pass.h"

#include <algorithm>

#include "sdk/core/logging/debug_log.h"
#include "sdk/core/text/ascii.h"
#include "sdk/core/text/parse.h"
#include "sdk/core/text/strings.h"
#include "sdk/core/text/unicode.h"

namespace Vantor {
namespace {

// In the order of the pass's fields.
constexpr std::array<std::string_view, 9> ColumnNames = {
    "#TimeMode", "#StartDate", "#StartTime",  "#Duration",   "#EndingSoon",
    "#Preview",  "#Review",    "#Recurrence", "#NumRepeats",
};

// Pairs a unit's suffix with the field it sets, so that ParsePeriod needs no branch for each unit.
struct PeriodUnit {
    std::string_view Symbol;
    int32_t VantCalendarPeriod::* Amount;
};

// Suffixes are compared whole, so "m" and "mo" do not collide and the order of the entries does
// not matter.
constexpr PeriodUnit PeriodUnits[] = {
    {"y", &VantCalendarPeriod::Years}, {"mo", &VantCalendarPeriod::Months}, {"d", &VantCalendarPeriod::Days},
    {"h", &VantCalendarPeriod::Hours}, {"m", &VantCalendarPeriod::Minutes}, {"s", &VantCalendarPeriod::Seconds},
};

// Type descriptions are compared by address, so only a pointer to exactly VantScheduleBase counts,
// not one to a derived type. Gives null if there is none. Members that cannot be written are
// passed over before duplicates are detected.
const MemberInfo* FindScheduleMember(const TypeInfo& itemType) {
    const MemberInfo* found = nullptr;
    for (const MemberInfo& member : itemType.Members) {
        const bool isSchedule =
            member.Type->Kind == TypeKind::Pointer && member.Type->Element == &TypeOf<VantScheduleBase>();
        if (!isSchedule || !member.IsWritable()) continue;
        if (found) throw InvalidOperationException(Format("{0} has more than one schedule member", itemType));
        found = &member;
    }
    return found;
}

// Accepts one leading sign, but not a sign alone. The number's range is not checked here.
bool IsSignedDigits(std::string_view text) {
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, IsAsciiDigit);
}

VantScheduleTimeMode ParseTimeMode(std::string_view text) {
    return ParseEnum<VantScheduleTimeMode>(text, /*ignoreCase=*/true);
}

// Has no default for an empty cell, unlike the time of day.
DateTime ParseDate(std::string_view text) {
    const std::optional<DateTime> date = DateTime::TryParseExact(text, "yyyy-MM-dd");
    if (!date) throw ParseError(Format("Failed to parse Date '{0}'", QuotedValue(text)));
    return *date;
}

// An empty cell means midnight. "9:30" does not fit the pattern with seconds and is matched by the
// second one.
VantDuration ParseTimeOfDay(std::string_view text) {
    if (text.empty()) return VantDuration::Zero;
    for (const char* pattern : {"H:mm:ss", "H:mm"}) {
        if (const std::optional<DateTime> time = DateTime::TryParseExact(text, pattern)) return time->TimeOfDay();
    }
    throw ParseError(Format("Unable to parse Time '{0}'", QuotedValue(text)));
}

// For a field that must be given: blank text, which ParsePeriod accepts, is refused here.
VantCalendarPeriod ParseNonEmptyPeriod(std::string_view text) {
    const VantCalendarPeriod period = VantScheduleParserPass::ParsePeriod(text);
    if (period.IsNone()) throw ParseError("Empty calendar period specified!");
    return period;
}

// Null keeps "no recurrence" distinct from a period whose amounts are all zero.
Nullable<VantCalendarPeriod> ParseRecurrence(std::string_view text) {
    if (text.empty()) return nullptr;
    return VantScheduleParserPass::ParsePeriod(text);
}

Nullable<int32_t> ParseRepeatCount(std::string_view text) {
    if (text.empty()) return nullptr;
    return ParseNumber<int32_t>(text);
}

} // namespace

// For "1d 12h" the parts are "1d" and "12h", which set Days to 1 and Hours to 12 and leave the
// other amounts as constructed. Units may come in any order. If one is repeated, the last amount
// stands, since amounts are assigned and not summed.
VantCalendarPeriod VantScheduleParserPass::ParsePeriod(std::string_view text) {
    VantCalendarPeriod period;
    if (IsBlank(text)) return period;

    for (const std::string_view part : Split(text, ' ')) {
        // Splits after the last character that is not a lowercase letter: "12h" gives 2, so "12"
        // and "h". For a part of letters only, npos + 1 wraps to 0 and leaves the amount empty,
        // which is refused below. "1h30m" gives the amount "1h30" and is refused too, as is "1D".
        const size_t unitStart = part.find_last_not_of("abcdefghijklmnopqrstuvwxyz") + 1;
        const std::string_view amount = part.substr(0, unitStart);
        const std::string_view symbol = part.substr(unitStart);
        if (!IsSignedDigits(amount) || symbol.empty()) {
            throw ParseError(
                Format("Invalid time period format in '{0}': '{1}'", QuotedValue(text), QuotedValue(part)));
        }

        const PeriodUnit* unit = std::ranges::find(PeriodUnits, symbol, &PeriodUnit::Symbol);
        if (unit == std::end(PeriodUnits))
            throw ParseError(Format("Invalid time period unit '{0}' in '{1}'", QuotedValue(symbol), QuotedValue(text)));
        period.*unit->Amount = ParseNumber<int32_t>(amount);
    }
    return period;
}

SpreadsheetParsePrepareFeedback VantScheduleParserPass::Prepare(const TypeInfo& itemType, const SheetRow& header,
                                                                const SpreadsheetParseOptions&, bool debugPrints) {
    _member = FindScheduleMember(itemType);
    // Without a schedule member no "#" column is claimed or checked. The columns stay unset, so
    // ParseItem returns before it would use the null member.
    if (!_member) return {};

    for (size_t column = 0; column < header.Cells().size(); ++column) {
        if (!header[column].starts_with('#')) continue;
        header.Place(column).Blame([&] {
            const auto name = std::ranges::find(ColumnNames, header[column]);
            if (name == ColumnNames.end()) {
                throw ParseError(Format("Unrecognized VantScheduleBase column name {0}", QuotedValue(header[column])));
            }
            // The position in ColumnNames serves as the Field value, so the two lists must keep
            // the same order.
            _columns.at(static_cast<size_t>(name - ColumnNames.begin())) = column;
        });
    }

    if (debugPrints) {
        DebugLog::Info(
            "Matched VantSchedule: #TimeMode={0}, #Recurrence={1}, #StartDay={2}, #StartTime={3}, #Duration={4}, "
            "#NumRepeats={5}",
            _columns[TimeMode], _columns[Recurrence], _columns[StartDate], _columns[StartTime], _columns[Duration],
            _columns[NumRepeats]);
    }

    SpreadsheetParsePrepareFeedback feedback;
    // Fields without a column are simply left out; their absence is not an error at this point.
    for (const std::optional<size_t> column : _columns) {
        if (column) feedback.UsedColumnIndexes.push_back(*column);
    }
    return feedback;
}

void VantScheduleParserPass::ParseItem(ValueRef item, const SheetRow& row, const IGameConfigDataResolver*) const {
    // One filled cell is enough to require a complete schedule. Otherwise the member stays as it
    // was constructed.
    if (std::ranges::all_of(_columns, [&](std::optional<size_t> column) { return row[column].empty(); })) return;

    item.SetMember(*_member, [&](ValueRef pointer) {
        // The right side of an assignment is evaluated first, so the row has been parsed
        // completely before Emplace creates the schedule object.
        pointer.Emplace(TypeOf<VantRecurringCalendarSchedule>()).As<VantRecurringCalendarSchedule>() =
            ParseSchedule(row);
    });
}

VantRecurringCalendarSchedule VantScheduleParserPass::ParseSchedule(const SheetRow& row) const {
    // Looks up the field's column and runs its parser inside the Blame of that cell, so each
    // failure is tied to the cell it came from.
    const auto read = [&](Field field, auto parse) {
        return row.Place(_columns[field]).Blame([&] { return parse(row[_columns[field]]); });
    };
    // Date and time are read before the other fields because they combine into one start value. A
    // faulty date is therefore met before a faulty time mode.
    const DateTime date = read(StartDate, ParseDate);
    const auto start = VantCalendarDateTime::FromDateTime(date + read(StartTime, ParseTimeOfDay));

    // The braces fix the order in which faulty cells are met.
    return row.Place().Blame([&] {
        // The values follow the member order of the schedule type. Duration must not be blank,
        // while blank text for EndingSoon, Preview and Review gives an empty period.
        return VantRecurringCalendarSchedule{read(TimeMode, ParseTimeMode),       start,
                                             read(Duration, ParseNonEmptyPeriod), read(EndingSoon, ParsePeriod),
                                             read(Preview, ParsePeriod),          read(Review, ParsePeriod),
                                             read(Recurrence, ParseRecurrence),   read(NumRepeats, ParseRepeatCount)};
    });
}

} // namespace Vantor
