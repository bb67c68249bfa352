// The one clock that drives components, routines, tweens and skeletons. The application steps it from a timer; a test
// steps it by hand.
#pragma once

#include <cstdint>
#include <functional>

#include "sdk/core/events/subscription.h"

namespace Engine {

/// The points of a frame at which other systems can run, in frame order.
enum class FramePhase {
    Begin,     ///< after input, before the components' starts and updates
    Tweens,    ///< after the updates and the timed routines
    Animation, ///< skeletons and animators; the late updates follow
    End,       ///< after the end-of-frame routines, before the deferred destroys
};

/// Time as of the beginning of the current frame, in seconds.
namespace Time {

/// Scaled time since the application started.
double Now();
/// Like `Now`, but not affected by the time scale.
double RealNow();
float Delta();
float RealDelta();
int64_t FrameCount();

float Scale();
void SetScale(float scale);

} // namespace Time

namespace FrameClock {

/// Calls `callback` in that phase of every frame, for as long as the token lives.
Vantor::Subscription OnPhase(FramePhase phase, std::function<void()> callback);

/// Runs one whole frame that lasts `seconds` of real time.
void Step(double seconds);

} // namespace FrameClock
} // namespace Engine
