/*
 * Writes and reads `DateTime` by pattern. Both directions split the pattern into runs of one
 * repeated character and use the position of its letter in `FieldLetters` as the index into
 * `Fields`, so the two orders must agree. The fraction is held in ticks of 100 nanoseconds.
 * `TryParseISO8601` cuts its text into date, time and offset, and reads each with `TryParseExact`.
 */
#include <algorithm>
#include <array>

#include "sdk/core/text/format.h"
#include "sdk/core/text/parse.h"
#include "sdk/core/time/date_time.h"

namespace Vantor {
namespace {

/// The pattern letters, in the order of `Fields`.
constexpr std::string_view FieldLetters = "yMdHmsf";
using Fields = std::array<int32_t, FieldLetters.size()>;

constexpr std::string_view Digits = "0123456789";
// Seven digits, because a second has 10,000,000 ticks.
constexpr size_t FractionDigits = 7;

/// Takes the first `count` characters off the text, or all that there are.
std::string_view Take(std::string_view& text, size_t count) {
    const std::string_view taken = text.substr(0, count);
    // The size actually taken is removed, since `count` may be `npos` or exceed the text.
    text.remove_prefix(taken.size());
    return taken;
}

std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty. If it is one run to its end, the search gives `npos` and all
    // of it is taken.
    return Take(pattern, pattern.find_first_not_of(pattern.front()));
}

int32_t FractionToTicks(std::string_view digits) {
    std::string ticks(digits);
    // Zeros go on the right: "089" becomes "0890000", which is 890,000 ticks. Digits beyond the
    // seventh are dropped.
    ticks.resize(FractionDigits, '0');
    return ParseNumber<int32_t>(ticks);
}

/// Nothing, "Z", or hours and minutes after a sign.
std::optional<VantDuration> TryParseUtcOffset(std::string_view text) {
    if (text.empty() || text == "Z") return VantDuration::Zero;
    for (const std::string_view pattern : {"HH:mm", "HHmm", "HH"}) {
        // The sign is skipped here and judged afterwards, so "+05:30" is read as the time 05:30
        // and any other first character ends in failure.
        if (const std::optional<DateTime> size = DateTime::TryParseExact(text.substr(1), pattern)) {
            if (text.front() == '+') return size->TimeOfDay();
            if (text.front() == '-') return -size->TimeOfDay();
        }
    }
    return std::nullopt;
}

} // namespace

std::string DateTime::ToString(std::string_view pattern) const {
    // Counting from midnight keeps the remainder from being negative before 1970.
    const auto ticks = static_cast<int32_t>(((*this - Date()) % std::chrono::seconds(1)).count());
    const Fields fields{Year(), Month(), Day(), Hour(), Minute(), Second(), ticks};

    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const size_t field = FieldLetters.find(run.front());
        if (field == FieldLetters.npos) {
            text += run;
        } else if (run.front() == 'f') {
            // The fraction is cut, not rounded: 890,000 ticks print as "0890000", and "fff" keeps
            // "089".
            text += Format("{0:D7}", ticks).substr(0, run.size());
        } else {
            FormatArgument(fields[field]).AppendTo(text, std::string(run.size(), '0'));
        }
    }
    return text;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    // Fields that the pattern lacks keep these values, so a pattern of time alone gives that time
    // on 1970-01-01. The offset and ISO parsing rely on it.
    Fields fields{Epoch.Year(), 1, 1};
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const size_t field = FieldLetters.find(run.front());
        if (field == FieldLetters.npos) {
            if (Take(text, run.size()) != run) return std::nullopt;
            continue;
        }

        const bool isFraction = run.front() == 'f';
        // "M" accepts "3" as well as "12", but a single "f" is exactly one digit.
        const size_t maxDigits = run.size() == 1 && !isFraction ? 2 : run.size();
        const std::string_view digits = Take(text, std::min(text.find_first_not_of(Digits), maxDigits));
        if (digits.size() < run.size()) return std::nullopt;
        fields[field] = isFraction ? FractionToTicks(digits) : ParseNumber<int32_t>(digits);
    }

    const auto [year, month, day, hour, minute, second, ticks] = fields;
    // Validity is tested first because the constructor would throw.
    if (!text.empty() || !IsValid(year, month, day, hour, minute, second)) return std::nullopt;
    // The constructor goes no finer than milliseconds, so the ticks are added afterwards.
    return DateTime(year, month, day, hour, minute, second) + TimeSpan(ticks);
}

std::optional<DateTime> DateTime::TryParseISO8601(std::string_view text) {
    const std::optional<DateTime> date = TryParseExact(Take(text, text.find_first_of("T ")), "yyyy-MM-dd");
    if (!date || text.empty()) return date;

    text.remove_prefix(1);
    const std::string_view timeText = Take(text, text.find_first_of("Z+-"));
    // Cutting the longest form to the text's length admits minutes, seconds and a fraction of any length.
    constexpr std::string_view ShortestForm = "HH:mm";
    std::string pattern = "HH:mm:ss.";
    // "05:06" gives "HH:mm" and "05:06:07.089" gives "HH:mm:ss.fff". Shorter texts also get
    // "HH:mm" and then fail to match.
    pattern.resize(std::max(timeText.size(), ShortestForm.size()), 'f');
    // Refuses patterns cut inside a part. "HH:mm:s" would otherwise accept "05:06:7", as a single
    // letter may take one digit.
    if (!pattern.ends_with("mm") && !pattern.ends_with("ss") && !pattern.ends_with('f')) return std::nullopt;

    const std::optional<DateTime> time = TryParseExact(timeText, pattern);
    const std::optional<VantDuration> offset = TryParseUtcOffset(text);
    if (!time || !offset) return std::nullopt;

    // The offset can cross midnight: 01:00+02:00 is 23:00 UTC on the day before. This constructor
    // checks no range and does not throw, so the next line tests the result.
    const DateTime utc(date->_sinceEpoch + time->_sinceEpoch - offset->ToTimeSpan());
    if (utc < MinValue || utc > MaxValue) return std::nullopt;
    return utc;
}

} // namespace Vantor
