/*
 * Holds the started routines and resumes each one when its wait is over. `Suspend` records the
 * innermost coroutine and its wait, `IsDue` judges that wait, and `Resume` runs on to the next
 * one. End-of-frame waits go through a pass of their own.
 */
#include "engine/frame/routine_scheduler.h"

#include "engine/frame/frame_clock.h"
#include "engine/frame/guard.h"

namespace Engine {
namespace {

/// Keeps a sum of frame lengths that falls short of a deadline by rounding from costing a whole frame.
constexpr double DeadlineTolerance = 1e-6;

bool WaitsForEndOfFrame(const std::shared_ptr<RoutineState>& state) {
    return !state->Stopped && state->Awaited.For == Wait::Kind::EndOfFrame;
}

} // namespace

void RoutineState::Suspend(std::coroutine_handle<> innermost, Wait wait) {
    Innermost = innermost;
    // The deadline is on the clock that `IsDue` compares: 0.5 seconds from 2.0 gives 2.499999.
    Deadline = (wait.For == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.Seconds - DeadlineTolerance;
    SuspendedInFrame = Time::FrameCount();
    Awaited = std::move(wait);
}

void RoutineState::Stop() {
    Stopped = true;
    // A coroutine must not be destroyed while it runs, so `Resume` calls `Stop` again once it has
    // suspended.
    if (Executing) return;

    // Moved out first: the destructors of the routine's locals may stop it again.
    const auto root = std::exchange(Root, std::nullopt);
}

bool RoutineState::IsDue() const {
    // A wait begun in this frame is never due in it, not even one of zero seconds.
    if (Stopped || SuspendedInFrame == Time::FrameCount()) return false;

    switch (Awaited.For) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::Seconds: return Time::Now() >= Deadline;
        case Wait::Kind::RealSeconds: return Time::RealNow() >= Deadline;
        case Wait::Kind::Condition: return Awaited.Condition();
    }
    return false;
}

std::shared_ptr<RoutineState> RoutineScheduler::Add(Routine routine) {
    auto state = std::make_shared<RoutineState>();
    routine._coroutine.promise().State = state.get();
    state->Innermost = routine._coroutine;
    state->Root = std::move(routine);
    _routines.push_back(state);
    return state;
}

void RoutineScheduler::Resume(RoutineState& state) {
    if (state.Stopped) return;

    state.Executing = true;
    state.Innermost.resume();
    state.Executing = false;

    const bool finished = state.Root->_coroutine.done();
    // The promise has stored what the routine threw; asking for the result rethrows it here, where
    // it is logged.
    if (finished) Guarded([&] { state.Root->await_resume(); });
    if (finished || state.Stopped) state.Stop();
}

void RoutineScheduler::ResumeTimed() {
    std::erase_if(_routines, [](const auto& state) { return state->Stopped; });

    // A copy, since a resumed routine may start others and so change the list. It also keeps the
    // states alive during the pass.
    for (const auto& state : std::vector(_routines)) {
        bool due = false;
        // A condition that throws ends its routine, or it would throw again in the next frames.
        if (!Guarded([&] { due = state->IsDue(); })) state->Stop();
        if (due) Resume(*state);
    }
}

bool RoutineScheduler::AwaitsEndOfFrame() const {
    return std::ranges::any_of(_routines, WaitsForEndOfFrame);
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Collected before any runs, so a routine that waits for the end of the frame again is not
    // resumed twice.
    std::vector<std::shared_ptr<RoutineState>> due;
    std::ranges::copy_if(_routines, std::back_inserter(due), WaitsForEndOfFrame);
    for (const auto& state : due) Resume(*state);
}

} // namespace Engine
