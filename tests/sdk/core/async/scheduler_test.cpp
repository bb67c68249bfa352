/*
 * Runs timers, waits and coroutines on two schedulers: a manual one, whose clock moves when a test
 * advances it, so moments are exact, and a threaded one with real workers. In the threaded tests
 * the test's own thread plays the main thread, and the round trip ends because the test pumps the
 * work bound for that thread.
 */
#include <gtest/gtest.h>

#include <thread>

#include "sdk/core/async/task_combinators.h"
#include "sdk/core/async/thread_scheduler.h"
#include "tests/support/sdk/manual_scheduler.h"

namespace Vantor {
namespace {

VantDuration Ms(int64_t milliseconds) {
    return VantDuration::FromMilliseconds(milliseconds);
}

TEST(ManualScheduler, RunsEachTimerAtItsOwnMoment) {
    ManualScheduler scheduler;
    std::vector<int64_t> firedAt;
    const auto record = [&] { firedAt.push_back(scheduler.Uptime().Milliseconds); };
    Subscriptions timers;
    timers += scheduler.StartTimer(Ms(90'000), record);
    timers += scheduler.StartTimer(Ms(10), [&] { timers += scheduler.StartTimer(Ms(5), record); });
    // Dropping the token at once stops the timer, so no 20 appears in the list.
    scheduler.StartTimer(Ms(20), record).Reset();

    // One big step still passes through the moments in between: the timer at 10 starts another of
    // 5, which fires at 15 and not after the whole step.
    scheduler.Advance(Ms(89'999));
    EXPECT_EQ(firedAt, (std::vector<int64_t>{15}));
    scheduler.Advance(Ms(1));
    EXPECT_EQ(firedAt, (std::vector<int64_t>{15, 90'000}));
}

TEST(Scheduler, WaitsEndByResultTimeOrCancellation) {
    ManualScheduler scheduler;
    const CancellationSource cancellation;
    const Task<> delay = scheduler.Delay(Ms(100));
    // Limits of 101 and 99 lie either side of the delay of 100, so one Advance yields both
    // outcomes.
    const Task<bool> inTime = scheduler.WaitFor(delay, Ms(101));
    const Task<bool> late = scheduler.WaitFor(delay, Ms(99));
    const Task<> cancelled = scheduler.Delay(Ms(500), cancellation.Token());

    scheduler.Advance(Ms(100));
    cancellation.Cancel();
    scheduler.RunUntilIdle();

    EXPECT_TRUE(inTime.Result());
    EXPECT_FALSE(late.Result());
    EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
}

TEST(ThreadScheduler, ACoroutineComesBackToTheMainThread) {
    ThreadScheduler scheduler;
    // The closure is a temporary that dies while the coroutine is still under way, so it captures
    // nothing and takes the scheduler as a parameter.
    const auto roundTrip = [](Scheduler& scheduler) -> Task<std::pair<std::thread::id, std::thread::id>> {
        const std::thread::id worker = co_await scheduler.Run([] { return std::this_thread::get_id(); });
        co_await scheduler.Delay(Ms(20));
        co_return {worker, std::this_thread::get_id()};
    }(scheduler);

    EXPECT_FALSE(scheduler.BlockUntilDone(roundTrip, Ms(5)));
    while (!roundTrip.IsDone()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        scheduler.RunMainThreadWork();
    }

    EXPECT_NE(roundTrip.Result().first, std::this_thread::get_id());
    EXPECT_EQ(roundTrip.Result().second, std::this_thread::get_id());
    EXPECT_GE(scheduler.Uptime(), Ms(20));
}

TEST(ThreadScheduler, AStrandRunsItsCoroutinesOneAtATime) {
    constexpr int NumCoroutines = 50;
    constexpr int NumRounds = 40;
    // Neither atomic nor locked: the strand alone keeps a read and its write together.
    int unguardedTotal = 0;
    ThreadScheduler scheduler;
    const auto strand = MakeStrand(scheduler.Workers());
    const auto count = [](Scheduler& scheduler, std::shared_ptr<Executor> strand, int& total) -> Task<> {
        co_await SwitchTo(strand);
        for (int round = 0; round < NumRounds; ++round) {
            // Either a worker or the timer may finish first, and the coroutine has to come back to
            // the strand both ways.
            co_await WhenAny(scheduler.Run([] {}), scheduler.Delay(Ms(0)));
            const int before = total;
            // Invites another thread in between read and write; a lost update would leave the
            // total below 50 * 40 = 2000.
            std::this_thread::yield();
            total = before + 1;
        }
    };

    std::vector<Task<>> tasks;
    for (int i = 0; i < NumCoroutines; ++i) tasks.push_back(count(scheduler, strand, unguardedTotal));
    for (const Task<>& task : tasks) ASSERT_TRUE(scheduler.BlockUntilDone(task, Ms(60'000)));

    EXPECT_EQ(unguardedTotal, NumCoroutines * NumRounds);
}

} // namespace
} // namespace Vantor
