// A scheduler that runs everything on the test's own thread, when the test says so, on simulated time.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <optional>

#include "sdk/core/async/scheduler.h"
#include "tests/support/sdk/manual_clock.h"

namespace Vantor {

class TimerTable;
class WorkQueue;

class ManualScheduler final : public Scheduler {
public:
    ManualScheduler();
    ~ManualScheduler() override;

    /// The wall clock of the process while the scheduler lives. It moves with simulated time, and can also be set
    /// apart.
    ManualClock Clock;

    /// Runs worker and main-thread work until there is none. No time passes.
    void RunUntilIdle();

    /// Lets time pass, running each timer at its own moment along with all the work that it causes.
    void Advance(VantDuration duration);

    /// Runs work until the condition holds, waiting in real time for what real sockets and HTTP requests post. No
    /// simulated time passes. False if the patience, stretched by the suite's time factor, runs out.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition,
                                std::chrono::milliseconds patience = std::chrono::seconds(20));

    /// The task's result, as `RunUntil` gets it; throws what the task throws, or that it has not ended.
    template <class T>
    T Await(const Task<T>& task) {
        (void)RunUntil([&] { return task.IsDone(); });
        return task.operator co_await().await_resume();
    }

    std::shared_ptr<Executor> MainThread() override;
    std::shared_ptr<Executor> Workers() override;
    VantDuration Uptime() const override;
    Subscription StartTimer(VantDuration delay, Work work) override;
    void RunMainThreadWork() override;
    /// Gives real sockets a long real time first, then lets simulated time pass.
    bool BlockUntilDone(const TaskBase& task, VantDuration timeout) override;

private:
    void RunWorkers();
    bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience, const Work& run);
    /// Moves to the next timer's deadline or to `end`, whichever is first.
    void StepTimeTowards(VantDuration end);
    void OnPosted();

    std::mutex _mutex;
    std::condition_variable _posted;
    bool _hasNewWork = false;
    std::atomic<int64_t> _uptimeMilliseconds = 0;
    std::shared_ptr<WorkQueue> _mainQueue;
    std::shared_ptr<WorkQueue> _workerQueue;
    std::shared_ptr<TimerTable> _timers;
    std::optional<Executor::Scope> _mainThreadScope;
};

} // namespace Vantor
