/*
 * Checks what awaiters, holders and combinators see when a task completes, fails, is cancelled or
 * can never finish. Completion sources let a test choose the moment, while CompletedTask and
 * FailedTask supply tasks that have already ended. Where a ManualScheduler exists, an awaiting
 * coroutine resumes when the test runs its queue; the tests without one read results straight
 * after the completing call.
 */
#include "sdk/core/async/task.h"

#include <gtest/gtest.h>

#include "sdk/core/async/concurrent_cache.h"
#include "sdk/core/async/task_combinators.h"
#include "sdk/core/exceptions.h"
#include "tests/support/sdk/manual_scheduler.h"

namespace Vantor {
namespace {

// The body ignores held, but the coroutine frame owns it, so its use count tells whether the frame
// still exists.
Task<int> Doubled(Task<int> input, std::shared_ptr<int> held = nullptr) {
    co_return 2 * co_await input;
}

TEST(Task, ResumesEveryAwaiterOnItsOwnExecutor) {
    ManualScheduler scheduler;
    const TaskCompletionSource<int> source;
    const Task<int> first = Doubled(source.GetTask());
    const Task<int> second = Doubled(first);
    EXPECT_THROW(first.Result(), InvalidOperationException);

    EXPECT_TRUE(source.SetResult(3));
    EXPECT_FALSE(source.SetResult(4));
    // Completing a task queues its awaiters instead of running them inline; the one call below
    // then carries 3 through both coroutines, to 6 and 12.
    EXPECT_FALSE(first.IsDone());
    scheduler.RunMainThreadWork();

    EXPECT_EQ(first.Result(), 6);
    EXPECT_EQ(second.Result(), 12);
}

TEST(Task, TellsFailureFromCancellationAndReportsOnlyUnobservedFailures) {
    std::vector<std::string> unobserved;
    const Subscription token =
        UnobservedTaskErrors().Subscribe([&](std::exception_ptr e) { unobserved.push_back(ExceptionMessage(e)); });
    {
        // Reports are due once the tasks are gone, hence the inner scope. Result() counts as
        // observing a failure, Status() does not, and a cancellation is no failure.
        const Task<int> seen = Doubled(FailedTask<int>(IOException("seen")));
        const Task<int> missed = Doubled(FailedTask<int>(IOException("missed")));
        const Task<int> cancelled = Doubled(FailedTask<int>(OperationCanceledException("cancelled")));
        EXPECT_THROW(seen.Result(), IOException);
        EXPECT_EQ(missed.Status(), TaskStatus::Faulted);
        EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
    }
    EXPECT_EQ(unobserved, std::vector<std::string>{"missed"});
}

TEST(Task, ACoroutineThatCanNeverResumeIsDestroyed) {
    const auto held = std::make_shared<int>();
    {
        ManualScheduler scheduler;
        // The source is a temporary, so nothing can complete its task after this statement, and
        // the waiting frames go although orphan is still held.
        const Task<int> orphan = Doubled(Doubled(TaskCompletionSource<int>().GetTask()), held);
        scheduler.RunUntilIdle();
        EXPECT_FALSE(orphan.IsDone());
        EXPECT_EQ(held.use_count(), 1);

        // The dropped task does not stop its coroutine: the frame holds the second reference until
        // the scheduler, whose clock is not advanced by the second it waits for, is destroyed.
        [](Scheduler& scheduler, std::shared_ptr<int>) -> Task<> {
            const auto strand = MakeStrand(scheduler.Workers());
            co_await SwitchTo(strand);
            co_await scheduler.Delay(VantDuration::FromSeconds(1));
        }(scheduler, held);
        scheduler.RunUntilIdle();
        EXPECT_EQ(held.use_count(), 2);
    }
    EXPECT_EQ(held.use_count(), 1);
}

TEST(TaskCombinators, WhenAnyAndWhenAll) {
    const TaskCompletionSource<> a, b;
    // The empty task does not win, yet it keeps its index, so b is 2.
    const Task<size_t> any = WhenAny(Task<>(), a.GetTask(), b.GetTask());
    const Task<> all = WhenAll({a.GetTask(), b.GetTask()});

    b.SetError(IOException("b"));
    EXPECT_EQ(any.Result(), 2u);
    EXPECT_FALSE(all.IsDone());

    a.SetResult();
    EXPECT_THROW(all.Result(), IOException);
    // With both done the lower index wins, although b ended first.
    EXPECT_EQ(WhenAny(a.GetTask(), b.GetTask()).Result(), 0u);
}

TEST(TaskCombinators, CancellingEndsTheWaitAndALateResultIsReleased) {
    const CancellationSource cancellation;
    const TaskCompletionSource<std::shared_ptr<int>> source;
    EXPECT_EQ(WithCancelAsync(CompletedTask(5), cancellation.Token()).Result(), 5);
    const auto waiting = WithCancelAsync(source.GetTask(), cancellation.Token());

    cancellation.Cancel();
    EXPECT_EQ(waiting.Status(), TaskStatus::Cancelled);

    ContinueWithDispose(source.GetTask());
    const auto resource = std::make_shared<int>();
    source.SetResult(resource);
    // Neither the source nor the abandoned wait may keep the late result.
    EXPECT_EQ(resource.use_count(), 1);
}

TEST(TaskCombinators, RetriesUpToTheCount) {
    int calls = 0;
    const auto thirdTimeLucky = [&] { return ++calls % 3 == 0 ? CompletedTask(7) : FailedTask<int>(IOException("")); };

    EXPECT_EQ(WithIgnoreExceptions(RetryUntilSuccessAsync(3, thirdTimeLucky)).Result(), std::pair(true, 7));
    // Calls 4 and 5 both fail, which uses up the two tries and leaves a default value.
    EXPECT_EQ(WithIgnoreExceptions(RetryUntilSuccessAsync(2, thirdTimeLucky)).Result(), std::pair(false, 0));
    EXPECT_EQ(calls, 5);
}

TEST(ConcurrentCache, KeepsTheFirstTaskOfAKeyEvenIfItFailed) {
    ConcurrentCache<int, int> cache;
    const auto succeed = [](int key) { return CompletedTask(key * 10); };

    EXPECT_THROW(cache.GetAsync(1, [](int) { return FailedTask<int>(IOException("")); }).Result(), IOException);
    // The cached failure answers; had succeed been called for key 1, the result would be 10.
    EXPECT_THROW(cache.GetAsync(1, succeed).Result(), IOException);
    EXPECT_EQ(cache.GetAsync(2, succeed).Result(), 20);
}

} // namespace
} // namespace Vantor
