// A signed span of time in whole milliseconds. Arithmetic wraps and divisions truncate toward zero.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "sdk/core/math/fixed_point.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

/// A span in the 100-nanosecond ticks of `DateTime`.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// Holds one count and has no constructor, so the braces in the factories and operators fill
// Milliseconds directly. The factories scale their unit to milliseconds, and the parts and
// conversions divide it back.
struct VantDuration {
    enum class RoundingMode : int32_t { Floor = 0, Ceil = 1 };

    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t MillisecondsPerSecond = 1000;
    static constexpr int64_t MillisecondsPerMinute = 60 * MillisecondsPerSecond;
    static constexpr int64_t MillisecondsPerHour = 60 * MillisecondsPerMinute;
    static constexpr int64_t MillisecondsPerDay = 24 * MillisecondsPerHour;

    int64_t Milliseconds = 0;

    // Only declared here, because the type is still incomplete inside its own body; the value
    // follows below the struct.
    static const VantDuration Zero;

    static constexpr VantDuration FromMilliseconds(int64_t milliseconds) { return {milliseconds}; }
    static constexpr VantDuration FromSeconds(int64_t seconds) { return {seconds * MillisecondsPerSecond}; }
    static constexpr VantDuration FromMinutes(int32_t minutes) { return {minutes * MillisecondsPerMinute}; }
    static constexpr VantDuration FromHours(int32_t hours) { return {hours * MillisecondsPerHour}; }
    // The constant is 64 bits wide, so the product is too: even the largest int32_t day count,
    // about 1.9e17 ms, fits.
    static constexpr VantDuration FromDays(int32_t days) { return {days * MillisecondsPerDay}; }
    // Cuts toward zero on both sides of it: 19,999 ticks give 1 ms and -19,999 give -1 ms.
    static constexpr VantDuration FromTimeSpan(TimeSpan span) { return {span.count() / TicksPerMillisecond}; }
    static VantDuration FromSeconds(F64 seconds, RoundingMode roundingMode);

    // Fits only while the span is below about 9.2e14 ms, some 29,000 years; a longer one wraps.
    constexpr TimeSpan ToTimeSpan() const { return TimeSpan(Milliseconds * TicksPerMillisecond); }
    constexpr double ToSecondsDouble() const { return static_cast<double>(Milliseconds) / MillisecondsPerSecond; }
    /// Truncates the fraction, so 100 ms comes back from `FromSeconds` with `Floor` as 99 ms. Saturates.
    F64 ToSecondsF64() const;
    /// The whole ticks of a model that fit in this span.
    constexpr int32_t ToLocalTicks(int32_t ticksPerSecond) const {
        // Multiplies before dividing to keep the fraction of a second: 250 ms at 10 ticks per
        // second is 2500 / 1000, so 2, where dividing first would give 0. The result has to fit 32
        // bits.
        return static_cast<int32_t>(Milliseconds * ticksPerSecond / MillisecondsPerSecond);
    }

    // The parts of "1d 2h 3m 4.005s". None is positive in a negative span.
    constexpr int64_t DaysPart() const { return Milliseconds / MillisecondsPerDay; }
    constexpr int32_t HoursPart() const { return Part(MillisecondsPerHour, MillisecondsPerDay); }
    constexpr int32_t MinutesPart() const { return Part(MillisecondsPerMinute, MillisecondsPerHour); }
    constexpr int32_t SecondsPart() const { return Part(MillisecondsPerSecond, MillisecondsPerMinute); }
    constexpr int32_t MillisecondsPart() const { return Part(1, MillisecondsPerSecond); }

    /// "1d 1h 1m 1.001s", without the leading parts that are zero.
    std::string ToString() const;
    /// The two largest parts: "1d 1h", "59s".
    std::string ToSimplifiedString() const;
    /// "1.02:03:04.5000000".
    std::string ToJsonString() const;
    static VantDuration ParseExactFromJson(std::string_view text);

    constexpr int32_t GetHashCode() const { return FoldHashCode(Milliseconds); }
    static constexpr VantDuration Min(VantDuration a, VantDuration b) { return a < b ? a : b; }
    static constexpr VantDuration Max(VantDuration a, VantDuration b) { return a > b ? a : b; }

    friend constexpr std::strong_ordering operator<=>(VantDuration, VantDuration) = default;
    constexpr VantDuration operator-() const { return {-Milliseconds}; }
    constexpr VantDuration operator+(VantDuration other) const { return {Milliseconds + other.Milliseconds}; }
    constexpr VantDuration operator-(VantDuration other) const { return {Milliseconds - other.Milliseconds}; }
    // The braces refuse a factor type that might not fit int64_t, such as uint64_t, at compile
    // time.
    constexpr VantDuration operator*(std::integral auto factor) const { return {Milliseconds * int64_t{factor}}; }
    friend constexpr VantDuration operator*(std::integral auto factor, VantDuration span) { return span * factor; }
    // A plain ratio: 90 minutes over 1 hour is 1.5. Both sides become float first, so counts above
    // 16,777,216 ms, under five hours, may lose single milliseconds. A zero divisor gives infinity
    // or NaN.
    constexpr float operator/(VantDuration other) const {
        return static_cast<float>(Milliseconds) / static_cast<float>(other.Milliseconds);
    }
    constexpr VantDuration& operator+=(VantDuration other) { return *this = *this + other; }
    constexpr VantDuration& operator-=(VantDuration other) { return *this = *this - other; }

private:
    // The remainder drops the larger units and the division the smaller ones: 93,784,005 ms leaves
    // 7,384,005 after the day, and dividing by 3,600,000 makes 2 hours. The remainder takes the
    // sign of the span.
    constexpr int32_t Part(int64_t unit, int64_t nextUnit) const {
        return static_cast<int32_t>(Milliseconds % nextUnit / unit);
    }
};
VANT_DECLARE(VantDuration);

inline constexpr VantDuration VantDuration::Zero{};

} // namespace Vantor

template <>
struct std::hash<Vantor::VantDuration> : Vantor::HashByCode {};
