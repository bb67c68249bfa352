/*
 * Keeps scaled and real time in one shared clock and runs the work of a frame in a fixed order.
 * `Step` moves the clock before anything else, so all callbacks of a frame read the same time and
 * frame count. Phase callbacks run between the component and routine steps.
 */
#include "engine/frame/frame_clock.h"

#include "engine/app/screen.h"
#include "engine/app/service.h"
#include "engine/frame/guard.h"
#include "engine/frame/routine_scheduler.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/scene/geometry.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"
#include "sdk/core/events/event.h"

namespace Engine {
namespace {

/// After a stall the game slows down instead of jumping over whole animations.
constexpr double LongestScaledStep = 1.0 / 3;
// Sizes the array of phase events, so `End` must remain the last phase.
constexpr std::size_t PhaseCount = static_cast<std::size_t>(FramePhase::End) + 1;

struct Clock {
    double Now = 0;
    double RealNow = 0;
    double Delta = 0;
    double RealDelta = 0;
    float Scale = 1;
    int64_t FrameCount = 0;
    std::array<Vantor::Event<>, PhaseCount> Phases;

    void Advance(double seconds) {
        RealDelta = seconds;
        // A stall of 1 second at scale 0.5 moves scaled time by 1/6 of a second, but real time by
        // the full second.
        Delta = std::min(seconds, LongestScaledStep) * Scale;
        RealNow += RealDelta;
        Now += Delta;
        ++FrameCount;
    }

    Vantor::Event<>& Phase(FramePhase phase) { return Phases[static_cast<std::size_t>(phase)]; }
};

} // namespace

double Time::Now() {
    return Service<Clock>().Now;
}

double Time::RealNow() {
    return Service<Clock>().RealNow;
}

float Time::Delta() {
    return static_cast<float>(Service<Clock>().Delta);
}

float Time::RealDelta() {
    return static_cast<float>(Service<Clock>().RealDelta);
}

int64_t Time::FrameCount() {
    return Service<Clock>().FrameCount;
}

float Time::Scale() {
    return Service<Clock>().Scale;
}

void Time::SetScale(float scale) {
    // A negative scale counts as 0, so scaled time can stand still but not run backwards.
    Service<Clock>().Scale = std::max(scale, 0.0f);
}

Vantor::Subscription FrameClock::OnPhase(FramePhase phase, std::function<void()> callback) {
    // Guarded one by one, so a callback that throws does not keep the rest of the frame from
    // running.
    return Service<Clock>().Phase(phase).Subscribe([callback = std::move(callback)] { Guarded(callback); });
}

void FrameClock::Step(double seconds) {
    auto& clock = Service<Clock>();
    auto& lifeCycle = Service<LifeCycle>();
    auto& routines = Service<RoutineScheduler>();
    // Lives until `Step` returns, so it spans the pending load at the end too.
    const Scenes::Deferral deferral;

    clock.Advance(seconds);
    Service<PointerDispatcher>().BeginFrame();
    clock.Phase(FramePhase::Begin).Invoke();
    lifeCycle.RunStarts();
    lifeCycle.RunUpdates();
    // After the updates, so a condition that an update has just fulfilled is seen in the same
    // frame.
    routines.ResumeTimed();
    clock.Phase(FramePhase::Tweens).Invoke();
    clock.Phase(FramePhase::Animation).Invoke();
    lifeCycle.RunLateUpdates();

    // Qt lays out and draws by itself once the frame is over, and only if something changed. Only routines that wait
    // for the end of the frame need the layout sooner.
    if (routines.AwaitsEndOfFrame()) UpdateLayout(Screen::Canvas());
    routines.ResumeEndOfFrame();
    clock.Phase(FramePhase::End).Invoke();
    lifeCycle.RunDestroys();
    Guarded(Scenes::RunPendingLoad);
}

} // namespace Engine
