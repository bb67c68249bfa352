// A point in time, in whole milliseconds since 1970-01-01 00:00:00 UTC. Every value is valid and arithmetic wraps.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/core/time/vant_duration.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

class DateTime;

struct VantTime {
    int64_t MillisecondsSinceEpoch = 0;

    static const VantTime Epoch;

    static constexpr VantTime FromMillisecondsSinceEpoch(int64_t milliseconds) { return {milliseconds}; }
    /// Takes the calendar values as UTC and truncates toward the epoch.
    static VantTime FromDateTime(DateTime dateTime);

    /// The current `WallClock` plus the debug offset. Game rules use their model's time instead.
    static VantTime Now();
    /// Lets developer tools shift what `Now` reports, for the whole process.
    static void SetDebugTimeOffset(VantDuration offset);
    static VantDuration DebugTimeOffset();

    // These four throw `ArgumentOutOfRangeException` outside the years 1 to 9999.
    DateTime ToDateTime() const;
    /// In the device's time zone, so never for game rules.
    DateTime ToLocalDateTime() const;
    /// "2021-03-04 05:06:07.089 Z".
    std::string ToString() const;
    /// "2021-03-04T05:06:07.0890000Z".
    std::string ToISO8601() const;

    constexpr int32_t GetHashCode() const { return FoldHashCode(MillisecondsSinceEpoch); }
    static constexpr VantTime Min(VantTime a, VantTime b) { return a < b ? a : b; }
    static constexpr VantTime Max(VantTime a, VantTime b) { return a > b ? a : b; }

    friend constexpr std::strong_ordering operator<=>(VantTime, VantTime) = default;
    constexpr VantTime operator+(VantDuration span) const { return {MillisecondsSinceEpoch + span.Milliseconds}; }
    constexpr VantTime operator-(VantDuration span) const { return {MillisecondsSinceEpoch - span.Milliseconds}; }
    constexpr VantDuration operator-(VantTime other) const {
        return {MillisecondsSinceEpoch - other.MillisecondsSinceEpoch};
    }
    friend constexpr VantTime operator+(VantDuration span, VantTime time) { return time + span; }
    constexpr VantTime& operator+=(VantDuration span) { return *this = *this + span; }
    constexpr VantTime& operator-=(VantDuration span) { return *this = *this - span; }
};
VANT_DECLARE(VantTime);

inline constexpr VantTime VantTime::Epoch{};

} // namespace Vantor

template <>
struct std::hash<Vantor::VantTime> : Vantor::HashByCode {};
