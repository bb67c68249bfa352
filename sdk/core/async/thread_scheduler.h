// The scheduler on real threads and real time.
#pragma once

#include <memory>

#include "sdk/core/async/scheduler.h"

namespace Vantor {

class ThreadScheduler final : public Scheduler {
public:
    /// The calling thread becomes the main thread. If it serves an executor already, coroutines that it starts keep
    /// returning to that one.
    explicit ThreadScheduler(int numWorkers = 4);
    /// Waits for the work that is running and drops the rest. Call it on the main thread.
    ~ThreadScheduler() override;

    std::shared_ptr<Executor> MainThread() override;
    std::shared_ptr<Executor> Workers() override;
    VantDuration Uptime() const override;
    Subscription StartTimer(VantDuration delay, Work work) override;
    void RunMainThreadWork() override;
    bool BlockUntilDone(const TaskBase& task, VantDuration timeout) override;

private:
    struct Threads;
    std::unique_ptr<Threads> _threads;
};

} // namespace Vantor
