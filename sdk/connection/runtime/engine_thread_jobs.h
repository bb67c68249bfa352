// Work that any thread hands to the main thread, which gives it a limited share of each frame.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "sdk/core/async/task.h"
#include "sdk/core/time/vant_duration.h"

namespace Vantor {

class LogChannel;

class EngineThreadJobs {
public:
    /// Looked at after each job; none is interrupted.
    static constexpr VantDuration FrameBudget = VantDuration::FromMilliseconds(50);

    /// The task gets the function's result or its exception.
    template <class Function, class Result = std::invoke_result_t<Function&>>
    Task<Result> Add(Function function) {
        const TaskCompletionSource<Result> result;
        Push([result, function = std::move(function)]() mutable {
            try {
                if constexpr (std::is_void_v<Result>) {
                    function();
                    result.SetResult();
                } else {
                    result.SetResult(function());
                }
            } catch (...) {
                result.SetError(std::current_exception());
            }
        });
        return result.GetTask();
    }

    /// Jobs that are added meanwhile wait for the next frame.
    void RunFrame(const LogChannel& log);

private:
    using Job = std::function<void()>;

    void Push(Job job);
    Job Pop();
    size_t Count() const;

    mutable std::mutex _mutex;
    std::deque<Job> _jobs;
};

} // namespace Vantor
