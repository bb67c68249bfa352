/*
 * Turns spans into fixed-point seconds and text, and back. The three text forms share Parts, which
 * splits off the sign so that each number prints without one. The JSON form is also read back: its
 * parser checks the whole shape first, then cuts the parts out at fixed places and adds them up.
 */
#include "sdk/core/time/vant_duration.h"

#include <algorithm>
#include <limits>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/ascii.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/parse.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

/// The parts of a span without their sign.
struct Parts {
    explicit Parts(VantDuration span)
        : Sign(span.Milliseconds < 0 ? "-" : ""),
          Days(Magnitude(span.DaysPart())),
          Hours(Magnitude(span.HoursPart())),
          Minutes(Magnitude(span.MinutesPart())),
          Seconds(Magnitude(span.SecondsPart())),
          Millis(Magnitude(span.MillisecondsPart())) {}

    // Works on one part at a time, because the smallest 64-bit count has no positive counterpart
    // but each of its parts has. A span of -90,061,001 ms gives "-" and five parts of 1.
    static int64_t Magnitude(int64_t part) { return part < 0 ? -part : part; }

    std::string Sign;
    int64_t Days, Hours, Minutes, Seconds, Millis;
};

/// What follows the days in the JSON form; a 0 stands for any digit.
constexpr std::string_view TimeOfDayShape = ".00:00:00.0000000";

bool FitsShape(char character, char shape) {
    return shape == '0' ? IsAsciiDigit(character) : character == shape;
}

// The shape check has already let only digits through, so just the upper bound is left to test:
// "24" hours or "60" minutes throw.
int32_t ParsePart(std::string_view digits, std::string_view name, int32_t largest) {
    const auto value = ParseNumber<int32_t>(digits);
    if (value > largest) throw FormatException(Format("{0} must be between 0 and {1}, got {2}", name, largest, value));
    return value;
}

} // namespace

VANT_STRUCT(VantDuration, "Vantor.Core",
    Member(1, Milliseconds));

VantDuration VantDuration::FromSeconds(F64 seconds, RoundingMode roundingMode) {
    if (roundingMode != RoundingMode::Floor && roundingMode != RoundingMode::Ceil) {
        throw InvalidEnumArgumentException(Format("{0} is not a rounding mode", roundingMode), "roundingMode");
    }
    // Whole seconds and fraction are converted apart, so this product stays within 1000. The
    // fraction counts up from the floor: -1.25 is -2 s plus 750 ms, or -1250 ms.
    const F64 fractionInMillis = F64::Fract(seconds) * int32_t{MillisecondsPerSecond};
    const auto round = roundingMode == RoundingMode::Ceil ? F64::CeilToInt : F64::FloorToInt;
    return FromSeconds(F64::FloorToInt(seconds)) + FromMilliseconds(round(fractionInMillis));
}

F64 VantDuration::ToSecondsF64() const {
    using Limits = std::numeric_limits<int32_t>;
    const int64_t seconds = Milliseconds / MillisecondsPerSecond;
    if (seconds > Limits::max()) return F64::FromInt(Limits::max());
    // Any fraction below the smallest whole number of seconds would wrap around to the largest.
    if (seconds <= Limits::min()) return F64::MinValue;
    // Both terms carry the span's sign, so -1500 ms is -1 plus -0.5.
    return F64::FromInt(static_cast<int32_t>(seconds)) + F64::Ratio1000(MillisecondsPart());
}

// The sign stands apart since the leading number may be 0: -500 ms gives "-0.500s". Zeros after
// the first part shown stay, as in "1d 0h 0m 0.000s".
std::string VantDuration::ToString() const {
    const auto [sign, days, hours, minutes, seconds, millis] = Parts(*this);
    if (days > 0) return sign + Format("{0}d {1}h {2}m {3}.{4:000}s", days, hours, minutes, seconds, millis);
    if (hours > 0) return sign + Format("{0}h {1}m {2}.{3:000}s", hours, minutes, seconds, millis);
    if (minutes > 0) return sign + Format("{0}m {1}.{2:000}s", minutes, seconds, millis);
    return sign + Format("{0}.{1:000}s", seconds, millis);
}

// Smaller parts are cut off, not rounded: 3,599,999 ms gives "59m 59s".
std::string VantDuration::ToSimplifiedString() const {
    const auto [sign, days, hours, minutes, seconds, millis] = Parts(*this);
    if (days > 0) return sign + Format("{0}d {1}h", days, hours);
    if (hours > 0) return sign + Format("{0}h {1}m", hours, minutes);
    if (minutes > 0) return sign + Format("{0}m {1}s", minutes, seconds);
    return sign + Format("{0}s", seconds);
}

std::string VantDuration::ToJsonString() const {
    const auto [sign, days, hours, minutes, seconds, millis] = Parts(*this);
    // The fraction is in ticks, padded to seven digits: 5 ms is 50,000 ticks, written "0050000".
    return Format("{0}{1}.{2:D2}:{3:D2}:{4:D2}.{5:D7}", sign, days, hours, minutes, seconds,
                  millis * TicksPerMillisecond);
}

VantDuration VantDuration::ParseExactFromJson(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    const std::string_view magnitude = text.substr(isNegative ? 1 : 0);
    const std::string_view days = magnitude.substr(0, magnitude.find_first_not_of("0123456789"));
    const std::string_view time = magnitude.substr(days.size());
    // The comparison covers the length too, so the cuts below can't run past the end. A text of
    // digits alone leaves the time empty and fails here.
    if (days.empty() || !std::ranges::equal(time, TimeOfDayShape, FitsShape)) {
        throw FormatException(Format("String '{0}' is not a valid VantDuration format", text));
    }

    VantDuration span = FromDays(ParseNumber<int32_t>(days));
    span += FromHours(ParsePart(time.substr(1, 2), "Hours", 23));
    span += FromMinutes(ParsePart(time.substr(4, 2), "Minutes", 59));
    span += FromSeconds(ParsePart(time.substr(7, 2), "Seconds", 59));
    // Ticks below a whole millisecond are dropped: "0009999" adds nothing.
    span += FromTimeSpan(TimeSpan(ParseNumber<int64_t>(time.substr(10))));
    // The sign goes on last, over the whole sum: "-1.12:00:00.0000000" is minus 36 hours.
    return isNegative ? -span : span;
}

} // namespace Vantor
