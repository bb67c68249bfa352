#include "sdk/core/async/scheduler.h"

#include "sdk/core/async/task_combinators.h"

namespace Vantor {

Task<> Scheduler::Delay(VantDuration delay, CancellationToken token) {
    co_await WaitFor(Task<>(), delay, std::move(token));
}

Task<bool> Scheduler::WaitFor(TaskBase task, VantDuration timeout, CancellationToken token) {
    // Only the timer may own its source, or this frame would keep itself waiting after the scheduler is gone.
    Task<> timedOut;
    Subscription timer;
    {
        const TaskCompletionSource<> source;
        timedOut = source.GetTask();
        timer = StartTimer(timeout, [source] { source.SetResult(); });
    }
    co_await WhenAny(task, timedOut, token.WhenCancelled());
    token.ThrowIfCancellationRequested();
    co_return task.IsDone();
}

} // namespace Vantor
