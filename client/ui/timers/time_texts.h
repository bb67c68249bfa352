// Sentences about a time that is left, and the days of the device's own calendar.
#pragma once

#include <string>
#include <string_view>

#include "sdk/core/time/vant_duration.h"

namespace Client {
namespace GUIHelpers {

/// Puts the time into the text of `locId`, in which a backslash and an n break the line. With no id, the time alone.
std::string GetLocalizedTimeLeft(Vantor::VantDuration deltaTime, std::string_view locId, bool clampToZero = true);

} // namespace GUIHelpers

namespace RealTimeTimer {

/// Day 0 is 2019-09-01. Stored mails name their last day by this number.
int64_t GetCurrentLocalDaySinceEpoch();
/// By the time zone's offset of this moment, also in a night in which it changes.
int64_t GetMillisecondsUntilNextLocalDay();

} // namespace RealTimeTimer
} // namespace Client
