/*
 * Picks the wait before the next frame from the time since the last input and from what is moving.
 */
#include "engine/frame/frame_pacer.h"

#include <algorithm>

namespace Engine {

void FramePacer::SetTargetFrameRate(int framesPerSecond) {
    // At least 1, because the interval divides by it.
    _framesPerSecond = std::max(framesPerSecond, 1);
}

void FramePacer::NoteInput(double now) {
    _lastInput = now;
}

bool FramePacer::IsResting(double now, bool motion) const {
    return !motion && now - _lastInput >= RestAfterSeconds;
}

int FramePacer::IntervalMilliseconds(double now, bool motion, bool quick) const {
    const int resting = quick ? RestingFramesPerSecond : QuietFramesPerSecond;
    // The minimum keeps a target below the resting rate from speeding up at rest.
    const int rate = IsResting(now, motion) ? std::min(_framesPerSecond, resting) : _framesPerSecond;
    // Whole milliseconds, rounded down: 60 frames a second give 16, and 20 give 50.
    return 1000 / rate;
}

} // namespace Engine
