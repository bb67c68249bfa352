// A wall clock that stands still until a test moves it. It is `WallClock::Current()` for as long as it lives.
#pragma once

#include <atomic>

#include "sdk/core/time/vant_time.h"
#include "sdk/core/time/wall_clock.h"

namespace Vantor {

class ManualClock final : public WallClock {
public:
    /// 2024-01-01 00:00 UTC, a Monday.
    static constexpr VantTime DefaultStart{1'704'067'200'000};

    explicit ManualClock(VantTime start = DefaultStart) : _milliseconds(start.MillisecondsSinceEpoch) {}

    void Set(VantTime now) { _milliseconds = now.MillisecondsSinceEpoch; }
    void Advance(VantDuration duration) { _milliseconds += duration.Milliseconds; }
    void SetUtcOffset(VantDuration offset) { _utcOffset = offset; }

    DateTime UtcNow() const override { return VantTime{_milliseconds}.ToDateTime(); }
    VantDuration LocalUtcOffset(DateTime) const override { return _utcOffset; }

private:
    std::atomic<int64_t> _milliseconds;
    std::atomic<VantDuration> _utcOffset;
    Scope _scope{*this};
};

} // namespace Vantor
