// The bookkeeping of everything that a booster can speed up. Progress is counted in unboosted time, and a due time is
// estimated from what remains of it under the current multiplier.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

/// How long `duration` takes under a time multiplier.
VantDuration BoostedDuration(VantDuration duration, F32 multiplier,
                             VantDuration::RoundingMode rounding = VantDuration::RoundingMode::Ceil);
/// The progress that `elapsed` time makes under a time multiplier, rounded down.
VantDuration ProgressMadeIn(VantDuration elapsed, F32 multiplier);

class TimedProgress {
public:
    VantDuration Progress() const { return _progress; }
    VantTime CountedUpTo() const { return _countedUpTo; }

    /// Counts the time since the last count at its face value. A first count only notes the time.
    void AddAbsoluteTime(VantTime now);
    void AddRelativeTime(VantDuration progress, VantTime now);
    void ResetProgress(VantTime now);

protected:
    TimedProgress() = default;
    explicit TimedProgress(VantTime timestamp) : _countedUpTo(timestamp) {}

    VantDuration _progress;
    VantTime _countedUpTo;
};

} // namespace GameLogic
