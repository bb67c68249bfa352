// Ways to wait for several tasks, to stop waiting for one, and to give one up.
#pragma once

#include <cstddef>
#include <vector>

#include "sdk/core/async/cancellation.h"
#include "sdk/core/async/task.h"

namespace Vantor {

/// The index of the first task to end, in whatever way; the lowest when several have ended already. Empty tasks are
/// skipped, and nothing stays attached to the losers.
Task<size_t> WhenAny(std::vector<TaskBase> tasks);

template <std::derived_from<TaskBase>... Tasks>
Task<size_t> WhenAny(const Tasks&... tasks) {
    return WhenAny(std::vector<TaskBase>{tasks...});
}

/// Ends when all have ended, with the error of the first in the list that did not succeed.
Task<> WhenAll(std::vector<TaskBase> tasks);

/// Ends as `task` does, or as cancelled as soon as the token is. The task itself runs on.
template <class T>
Task<T> WithCancelAsync(Task<T> task, CancellationToken token) {
    co_await WhenAny(task, token.WhenCancelled());
    if (!task.IsDone()) {
        task.IgnoreError();
        token.ThrowIfCancellationRequested();
    }
    co_return co_await task;
}

/// (true, the result), or (false, a default value) when the task fails.
template <class T>
Task<std::pair<bool, T>> WithIgnoreExceptions(Task<T> task) {
    try {
        co_return {true, co_await task};
    } catch (...) {
        co_return {false, T{}};
    }
}

/// Gives up a task whose result owns a resource: a late result is released as soon as it arrives, even while others
/// still hold the task, and a late failure is dropped.
template <class T>
Task<> ContinueWithDispose(Task<T> task) {
    task.IgnoreError();
    co_await WhenAny(task);
    if (task.HasSucceeded()) task.Result() = T{};
}

/// Calls `operation`, which returns a task, until one succeeds, at most `count` times and with no pause. Ends with the
/// last error; a cancellation is not retried.
template <class Operation>
std::invoke_result_t<Operation&> RetryUntilSuccessAsync(int count, Operation operation) {
    for (int attempt = 1;; ++attempt) {
        std::invoke_result_t<Operation&> task;
        try {
            task = operation();
            co_return co_await task;
        } catch (...) {
            if (attempt >= count || task.Status() == TaskStatus::Cancelled) throw;
        }
    }
}

} // namespace Vantor
