/*
 * Converts durations by a time multiplier and accumulates progress, remembering up to when time
 * has been counted.
 */
#include "logic/board/behaviours/timed_progress.h"

namespace GameLogic {

// A multiplier below 1 speeds things up: 10 s at 0.5 take 5 s.
VantDuration BoostedDuration(VantDuration duration, F32 multiplier, VantDuration::RoundingMode rounding) {
    return VantDuration::FromSeconds(duration.ToSecondsF64() * F64::FromF32(multiplier), rounding);
}

// The inverse: 5 s at 0.5 make 10 s of progress. The multiplier must not be zero.
VantDuration ProgressMadeIn(VantDuration elapsed, F32 multiplier) {
    return VantDuration::FromSeconds(elapsed.ToSecondsF64() / F64::FromF32(multiplier),
                                     VantDuration::RoundingMode::Floor);
}

void TimedProgress::AddAbsoluteTime(VantTime now) {
    // Repeated or earlier times add nothing, so no span counts twice.
    if (now <= _countedUpTo) return;
    if (_countedUpTo != VantTime::Epoch) _progress += now - _countedUpTo;
    _countedUpTo = now;
}

void TimedProgress::AddRelativeTime(VantDuration progress, VantTime now) {
    _progress += progress;
    _countedUpTo = now;
}

void TimedProgress::ResetProgress(VantTime now) {
    _progress = VantDuration::Zero;
    _countedUpTo = now;
}

} // namespace GameLogic
