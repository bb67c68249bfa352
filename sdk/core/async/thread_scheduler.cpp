#include "sdk/core/async/thread_scheduler.h"

#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>
#include <chrono>
#include <future>

#include "sdk/core/async/timer_table.h"
#include "sdk/core/async/work_queue.h"

namespace Vantor {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

struct ThreadScheduler::Threads {
    explicit Threads(int numWorkers) : WorkerPool(numWorkers) {}

    VantDuration Uptime() const {
        return VantDuration::FromMilliseconds(duration_cast<milliseconds>(steady_clock::now() - StartedAt).count());
    }

    /// Runs on the timer thread, the only one to touch `Alarm`.
    void FireTimersAndRearm() {
        Timers->FireDue(Uptime());
        const std::optional<VantDuration> deadline = Timers->NextDeadline();
        if (!deadline) return;

        Alarm.expires_at(StartedAt + milliseconds(deadline->Milliseconds));
        Alarm.async_wait([this](std::error_code rearmed) {
            if (!rearmed) FireTimersAndRearm();
        });
    }

    const steady_clock::time_point StartedAt = steady_clock::now();
    asio::thread_pool WorkerPool;
    asio::thread_pool TimerThread{1};
    asio::steady_timer Alarm{TimerThread};

    const std::shared_ptr<WorkQueue> MainQueue = std::make_shared<WorkQueue>();
    const std::shared_ptr<WorkQueue> WorkerQueue =
        std::make_shared<WorkQueue>([this] { asio::post(WorkerPool, [this] { WorkerQueue->RunOne(); }); });
    const std::shared_ptr<TimerTable> Timers = std::make_shared<TimerTable>(WorkerQueue);
    std::optional<Executor::Scope> MainThreadScope;
};

ThreadScheduler::ThreadScheduler(int numWorkers) : _threads(std::make_unique<Threads>(numWorkers)) {
    if (!Executor::Current()) _threads->MainThreadScope.emplace(*_threads->MainQueue);
}

ThreadScheduler::~ThreadScheduler() {
    // Dropping work destroys waiting coroutines, which must not happen beside a worker that is still running.
    _threads->TimerThread.stop();
    _threads->WorkerPool.stop();
    _threads->TimerThread.join();
    _threads->WorkerPool.join();
    _threads->WorkerQueue->Close();
    _threads->MainQueue->Close();
    _threads->Timers->Close();
}

std::shared_ptr<Executor> ThreadScheduler::MainThread() {
    return _threads->MainQueue;
}

std::shared_ptr<Executor> ThreadScheduler::Workers() {
    return _threads->WorkerQueue;
}

VantDuration ThreadScheduler::Uptime() const {
    return _threads->Uptime();
}

Subscription ThreadScheduler::StartTimer(VantDuration delay, Work work) {
    Subscription timer = _threads->Timers->Add(Uptime(), delay, std::move(work));
    asio::post(_threads->TimerThread, [threads = _threads.get()] { threads->FireTimersAndRearm(); });
    return timer;
}

void ThreadScheduler::RunMainThreadWork() {
    while (_threads->MainQueue->RunOne()) {
    }
}

bool ThreadScheduler::BlockUntilDone(const TaskBase& task, VantDuration timeout) {
    const auto done = std::make_shared<std::promise<void>>();
    const std::future<void> signal = done->get_future();
    const Subscription watching = task.OnDone([done] { done->set_value(); });
    signal.wait_for(milliseconds(timeout.Milliseconds));
    return task.IsDone();
}

} // namespace Vantor
