/*
 * Queues work for the next frame's Begin phase, and deals out told outcomes in the order they were
 * told.
 */
#include "engine/platform/later.h"

#include <utility>

#include "engine/frame/frame_clock.h"
#include "engine/frame/guard.h"

namespace Engine {

void LaterFrames::Add(std::function<void()> work) {
    _due.push_back(std::move(work));
    if (!_frames) _frames = FrameClock::OnPhase(FramePhase::Begin, [this] { RunDueWork(); });
}

void LaterFrames::Clear() {
    _due.clear();
    _frames = {};
}

// The list is emptied before the steps run, so a step can call `Add` without disturbing the loop.
// The subscription ends on the first frame that finds nothing due.
void LaterFrames::RunDueWork() {
    std::vector<std::function<void()>> work = std::exchange(_due, {});
    if (work.empty()) {
        _frames = {};
        return;
    }
    for (std::function<void()>& step : work) Guarded(step);
}

ServiceOutcome ToldOutcomes::Take() {
    if (_told.empty()) return _default;
    const ServiceOutcome next = _told.front();
    _told.erase(_told.begin());
    return next;
}

} // namespace Engine
