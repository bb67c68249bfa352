/*
 * Writes the time left into a sentence, and counts local days from the clock's UTC time plus its
 * offset.
 */
#include "client/ui/timers/time_texts.h"

#include "client/ui/texts/loc_man.h"
#include "sdk/core/time/wall_clock.h"

namespace Client {

using namespace Vantor;

namespace {

DateTime LocalNow() {
    const WallClock& clock = WallClock::Current();
    const DateTime utc = clock.UtcNow();
    return utc + clock.LocalUtcOffset(utc);
}

} // namespace

std::string GUIHelpers::GetLocalizedTimeLeft(VantDuration deltaTime, std::string_view locId, bool clampToZero) {
    if (clampToZero) deltaTime = VantDuration::Max(deltaTime, VantDuration::Zero);
    std::string time = LocMan::GetFormattedDeltaTime(deltaTime);
    if (locId.empty()) return time;

    constexpr std::string_view WrittenBreak = "\\n";
    std::string text = LocMan::GetFormatted(locId, time);
    // Runs after formatting and resumes at the line feed just written, which cannot match the two
    // characters again.
    for (auto at = text.find(WrittenBreak); at != std::string::npos; at = text.find(WrittenBreak, at)) {
        text.replace(at, WrittenBreak.size(), "\n");
    }
    return text;
}

int64_t RealTimeTimer::GetCurrentLocalDaySinceEpoch() {
    const DateTime epoch(2019, 9, 1);
    // `Date()` drops the time of day, so all of 2019-09-03 gives 2.
    return VantDuration::FromTimeSpan(LocalNow().Date() - epoch).DaysPart();
}

int64_t RealTimeTimer::GetMillisecondsUntilNextLocalDay() {
    // At 23:59:30 this gives 30000, at midnight a whole day of 86400000.
    return (VantDuration::FromDays(1) - LocalNow().TimeOfDay()).Milliseconds;
}

} // namespace Client
