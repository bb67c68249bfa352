#include "engine/frame/frame_pacer.h"

#include <algorithm>

namespace Engine {

void FramePacer::SetTargetFrameRate(int framesPerSecond) {
    _framesPerSecond = std::max(framesPerSecond, 1);
}

void FramePacer::NoteInput(double now) {
    _lastInput = now;
}

bool FramePacer::IsResting(double now, bool motion) const {
    return !motion && now - _lastInput >= RestAfterSeconds;
}

int FramePacer::IntervalMilliseconds(double now, bool motion) const {
    const int rate = IsResting(now, motion) ? std::min(_framesPerSecond, RestingFramesPerSecond) : _framesPerSecond;
    return 1000 / rate;
}

} // namespace Engine
