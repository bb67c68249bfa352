// Keeps the suspended routines and resumes those whose wait is over. Views use `Component::StartRoutine` instead.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/frame/routine.h"

namespace Engine {

/// One started routine, together with the routines nested in it.
struct RoutineState {
    std::optional<Routine> Root;
    /// The innermost routine, which is the one that waits.
    std::coroutine_handle<> Innermost;
    Wait Awaited;
    double Deadline = 0;
    int64_t SuspendedInFrame = 0;
    bool Executing = false;
    bool Stopped = false;

    void Suspend(std::coroutine_handle<> innermost, Wait wait);
    void Stop();
    bool IsDue() const;
};

class RoutineScheduler {
public:
    /// Takes the routine over without running it, so that its owner can store the handle first.
    std::shared_ptr<RoutineState> Add(Routine routine);
    /// Runs the routine to its next wait.
    static void Resume(RoutineState& state);

    void ResumeTimed();
    bool AwaitsEndOfFrame() const;
    void ResumeEndOfFrame();

private:
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

} // namespace Engine
