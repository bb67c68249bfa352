// Threads and the passing of time, behind one interface so that a test can run both by hand. `ThreadScheduler` is the
// real one. Only the owner of the main thread calls `RunMainThreadWork` and `BlockUntilDone`; the rest is thread-safe.
#pragma once

#include <memory>

#include "sdk/core/async/cancellation.h"
#include "sdk/core/async/executor.h"
#include "sdk/core/async/task.h"
#include "sdk/core/time/vant_duration.h"

namespace Vantor {

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    virtual ~Scheduler() = default;

    virtual std::shared_ptr<Executor> MainThread() = 0;
    /// Runs work concurrently, in no particular order. Work here may block.
    virtual std::shared_ptr<Executor> Workers() = 0;

    /// Time since the scheduler was made. Unlike the wall clock it never jumps, so time-outs are measured on it.
    virtual VantDuration Uptime() const = 0;

    /// Runs `work` on a worker after the delay (a negative one counts as zero), unless the token ends first. Ending the
    /// token does not wait for work that has begun.
    virtual Subscription StartTimer(VantDuration delay, Work work) = 0;

    /// Runs what is queued for the main thread, and what that queues in turn. Called once a frame.
    virtual void RunMainThreadWork() = 0;

    /// Blocks until the task has ended or the time is up; returns whether it has ended. Main-thread work does not run
    /// meanwhile, so the task must not depend on any.
    virtual bool BlockUntilDone(const TaskBase& task, VantDuration timeout) = 0;

    /// Succeeds after the delay, or ends as cancelled with the token.
    Task<> Delay(VantDuration delay, CancellationToken token = {});

    /// Whether the task ended, in whatever way, within the time; cancelled with the token. The task itself runs on.
    Task<bool> WaitFor(TaskBase task, VantDuration timeout, CancellationToken token = {});

    /// Calls a plain function on a worker.
    template <class Function>
    Task<std::invoke_result_t<Function&>> Run(Function function) {
        co_await SwitchTo(Workers());
        co_return function();
    }
};

} // namespace Vantor
