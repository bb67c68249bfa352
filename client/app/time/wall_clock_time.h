// The device's own clock, for timing that is only seen. Whatever shows the state of the game uses `Timer`.
#pragma once

#include <compare>
#include <string>

#include "sdk/core/time/vant_duration.h"

namespace Client {

class WallClockTime {
public:
    /// The epoch.
    constexpr WallClockTime() = default;

    /// Free of the offset by which the SDK's clock can be skipped ahead.
    static WallClockTime Now();
    static const WallClockTime Epoch;

    constexpr int64_t MillisecondsFromEpoch() const { return _milliseconds; }

    constexpr WallClockTime operator+(Vantor::VantDuration duration) const {
        return WallClockTime(_milliseconds + duration.Milliseconds);
    }
    constexpr WallClockTime operator-(Vantor::VantDuration duration) const {
        return WallClockTime(_milliseconds - duration.Milliseconds);
    }
    constexpr auto operator<=>(const WallClockTime&) const = default;

    std::size_t GetHashCode() const { return std::hash<int64_t>()(_milliseconds); }
    std::string ToString() const { return std::to_string(_milliseconds); }

private:
    constexpr explicit WallClockTime(int64_t milliseconds) : _milliseconds(milliseconds) {}

    int64_t _milliseconds = 0;
};

inline constexpr WallClockTime WallClockTime::Epoch;

} // namespace Client
