/*
 * Runs main-thread and worker work on the thread that calls it, in a fixed order, and moves time
 * only when told to. Time goes in steps from one timer deadline to the next, with the queues run
 * after each step. Other threads may post as well; `OnPosted` then wakes a `RunUntil` that is
 * waiting in real time.
 */
#include "tests/support/sdk/manual_scheduler.h"

#include <algorithm>

#include "sdk/core/async/timer_table.h"
#include "sdk/core/async/work_queue.h"
#include "tests/support/sdk/test_time.h"

namespace Vantor {
namespace {

/// A condition may also be met by another thread that posts nothing.
constexpr std::chrono::milliseconds PollInterval(2);
/// Far longer than sockets take even on a loaded machine: a flush that is given up drops what it was to send.
constexpr std::chrono::seconds SocketGrace(10);

} // namespace

ManualScheduler::ManualScheduler()
    : _mainQueue(std::make_shared<WorkQueue>([this] { OnPosted(); })),
      _workerQueue(std::make_shared<WorkQueue>([this] { OnPosted(); })),
      _timers(std::make_shared<TimerTable>(_workerQueue)) {
    // An executor that is already current on this thread stays in place.
    if (!Executor::Current()) _mainThreadScope.emplace(*_mainQueue);
}

ManualScheduler::~ManualScheduler() {
    _workerQueue->Close();
    _mainQueue->Close();
    _timers->Close();
}

// Workers and due timers are drained before each single item of main-thread work, so it ends only
// when a full round finds nothing to do.
void ManualScheduler::RunUntilIdle() {
    do {
        RunWorkers();
    } while (_mainQueue->RunOne());
}

void ManualScheduler::Advance(VantDuration duration) {
    const VantDuration end = Uptime() + duration;
    // Runs what is already due first, so that timers started by it count from the present and not
    // from a later step. With timers at 3 s and 7 s, advancing by 10 s stops at 3, 7 and 10.
    RunUntilIdle();
    while (Uptime() < end) {
        StepTimeTowards(end);
        RunUntilIdle();
    }
}

bool ManualScheduler::RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
    return RunUntil(condition, patience, [this] { RunUntilIdle(); });
}

std::shared_ptr<Executor> ManualScheduler::MainThread() {
    return _mainQueue;
}

std::shared_ptr<Executor> ManualScheduler::Workers() {
    return _workerQueue;
}

VantDuration ManualScheduler::Uptime() const {
    return VantDuration::FromMilliseconds(_uptimeMilliseconds.load());
}

Subscription ManualScheduler::StartTimer(VantDuration delay, Work work) {
    return _timers->Add(Uptime(), delay, std::move(work));
}

void ManualScheduler::RunMainThreadWork() {
    while (_mainQueue->RunOne()) {
    }
}

bool ManualScheduler::BlockUntilDone(const TaskBase& task, VantDuration timeout) {
    // Waits in real time first, with the uptime standing still, so that work on other threads can
    // finish before any of `timeout` is used up. Only workers run, as the main thread is the one
    // being blocked.
    if (RunUntil([&] { return task.IsDone(); }, SocketGrace, [this] { RunWorkers(); })) return true;

    const VantDuration end = Uptime() + timeout;
    // From here on the timeout is in simulated time, so it passes without real waiting.
    while (!task.IsDone() && Uptime() < end) {
        StepTimeTowards(end);
        RunWorkers();
    }
    return task.IsDone();
}

void ManualScheduler::RunWorkers() {
    do {
        // Repeated before each item, because an item may have started a timer that is due at once.
        _timers->FireDue(Uptime());
    } while (_workerQueue->RunOne());
}

bool ManualScheduler::RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience,
                               const Work& run) {
    const auto giveUpAt = std::chrono::steady_clock::now() + Testing::Patience(patience);
    while (true) {
        // Runs before the first check, so even with no patience the pending work gets one chance
        // to meet the condition.
        run();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= giveUpAt) return false;

        std::unique_lock lock(_mutex);
        // The flag catches work posted after `run` returned but before the wait began: the wait
        // then ends at once instead of missing the signal.
        _posted.wait_for(lock, PollInterval, [this] { return _hasNewWork; });
        _hasNewWork = false;
    }
}

void ManualScheduler::StepTimeTowards(VantDuration end) {
    // From 10 s towards 20 s, a deadline at 14 s gives 14, while one at 25 s or none gives 20. An
    // overdue one gives 10, so time never runs backwards. Callers make sure that `end` is not in
    // the past, as the clamp requires.
    const VantDuration next = std::clamp(_timers->NextDeadline().value_or(end), Uptime(), end);
    const VantDuration step = next - Uptime();
    _uptimeMilliseconds = next.Milliseconds;
    // Moves the wall clock by the same step instead of setting it, so a time that a test has set
    // is kept as the base.
    Clock.Advance(step);
}

void ManualScheduler::OnPosted() {
    const std::lock_guard lock(_mutex);
    _hasNewWork = true;
    _posted.notify_one();
}

} // namespace Vantor
