/*
 * Reads the system clock and time zone, and supplies the one process-wide instance that does so.
 */
#include "sdk/core/time/wall_clock.h"

#include <ctime>

namespace Vantor {
namespace {

int64_t ToUnixSeconds(DateTime utc) {
    return std::chrono::duration_cast<std::chrono::seconds>(utc.SinceEpoch()).count();
}

class SystemClock final : public WallClock {
public:
    DateTime UtcNow() const override {
        // floor rounds down even before 1970, where a cast would round up toward the epoch.
        return DateTime::Epoch + std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch());
    }

    VantDuration LocalUtcOffset(DateTime utc) const override {
        const std::time_t seconds = ToUnixSeconds(utc);
        std::tm local{};
        // tm_gmtoff is in seconds east of UTC. If the conversion fails, local time equals UTC.
        return localtime_r(&seconds, &local) ? VantDuration::FromSeconds(local.tm_gmtoff) : VantDuration::Zero;
    }
};

} // namespace

WallClock& WallClock::System() {
    static SystemClock clock;
    return clock;
}

int64_t GetUtcUnixTimeSeconds() {
    return ToUnixSeconds(DateTime::UtcNow());
}

} // namespace Vantor
