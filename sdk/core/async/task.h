// The one type for a result that arrives later. A function that returns `Task<T>` may be a coroutine, or may hand out
// the task of a `TaskCompletionSource`.
//
// - A task starts at once and runs whether or not anybody keeps it. It is a shared handle: any number of holders, on
//   any threads, may await or poll it.
// - After a `co_await` a coroutine continues on the executor it was running on, so code that starts on the main thread
//   stays there, resumed by `Scheduler::RunMainThreadWork`, until it awaits `SwitchTo`.
// - A task whose source is dropped never ends. Coroutines that wait for it are destroyed instead of resumed, as are
//   those still waiting when their scheduler goes.
// - A coroutine outlives its call: take parameters by value, do not write it as a capturing lambda, and let it use
//   `this` only if it holds a reference that keeps the object alive or checks a token that the object cancels.
#pragma once

#include <coroutine>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "sdk/core/async/executor.h"

namespace Vantor {

/// A task that ends with an `OperationCanceledException` counts as cancelled, not as failed.
enum class TaskStatus { Running, Completed, Faulted, Cancelled };

template <class T>
class Task;

namespace Detail {

class TaskState {
public:
    ~TaskState();

    TaskStatus Status() const { return _status; }
    std::exception_ptr ObserveError();
    void IgnoreError() { _isErrorObserved = true; }
    void ThrowUnlessCompleted();

    /// True for the first caller only, who then stores the value and calls `Finish`.
    bool TryClaim() { return !_isClaimed.exchange(true); }
    void Finish(std::exception_ptr error);
    void Abandon();

    /// Runs the callback on the thread that ends the task, or at once if it has ended. Returns a key for `Remove`.
    uint64_t Add(Work callback);
    void Remove(uint64_t key);

private:
    using Callbacks = std::map<uint64_t, Work>;

    std::atomic<TaskStatus> _status = TaskStatus::Running;
    std::atomic<bool> _isClaimed = false;
    std::atomic<bool> _isErrorObserved = false;
    std::exception_ptr _error;
    std::mutex _mutex;
    bool _isAbandoned = false;
    uint64_t _lastKey = 0;
    Callbacks _callbacks;
};

struct NoValue {};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, NoValue, T>;

template <class T>
struct TypedTaskState : TaskState {
    std::optional<TaskValue<T>> Value;
};

/// Tells the coroutines of tasks, which own their frames, from other kinds, which must poll a task instead.
struct TaskPromiseTag {};

template <class T>
class TaskPromise;

void ResumeWhenDone(std::shared_ptr<TaskState> state, std::coroutine_handle<> coroutine);
void ResumeOn(std::shared_ptr<Executor> executor, std::coroutine_handle<> coroutine);
std::exception_ptr MakeCancellationError();

} // namespace Detail

/// What can be asked of a task without knowing its result type.
class TaskBase {
public:
    /// False for a default-constructed task, which stands for "none" and is never done.
    explicit operator bool() const { return _state != nullptr; }

    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Running; }
    /// Ended in any way.
    bool IsDone() const { return Status() != TaskStatus::Running; }
    bool HasSucceeded() const { return Status() == TaskStatus::Completed; }

    /// What the task failed or was cancelled with, else null.
    std::exception_ptr Error() const { return _state ? _state->ObserveError() : nullptr; }
    /// Keeps a failure, present or future, out of `UnobservedTaskErrors`.
    void IgnoreError() const;

    /// Calls back on the thread that ends the task, or at once if it has ended. The callback must be brief and must not
    /// throw; anything more belongs in a coroutine.
    Subscription OnDone(Work callback) const;

protected:
    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<Detail::TaskState> state) : _state(std::move(state)) {}

    const std::shared_ptr<Detail::TaskState>& RequireState() const;

private:
    std::shared_ptr<Detail::TaskState> _state;
};

template <class T = void>
class Task : public TaskBase {
public:
    using promise_type = Detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<Detail::TypedTaskState<T>> state) : TaskBase(std::move(state)) {}

    /// The value, which all holders share. Throws the task's error, or `InvalidOperationException` while it runs.
    std::add_lvalue_reference_t<T> Result() const {
        RequireState()->ThrowUnlessCompleted();
        if constexpr (!std::is_void_v<T>) return *static_cast<Detail::TypedTaskState<T>&>(*RequireState()).Value;
    }

    /// Awaiting gives a copy of the value; one that cannot be copied is moved out, to the first who awaits.
    auto operator co_await() const { return Awaiter{*this}; }

private:
    struct Awaiter;
};

template <class T>
struct Task<T>::Awaiter {
    Task Awaited;

    bool await_ready() const { return Awaited.IsDone(); }

    template <std::derived_from<Detail::TaskPromiseTag> Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        Detail::ResumeWhenDone(Awaited.RequireState(), coroutine);
    }

    T await_resume() const {
        if constexpr (std::is_void_v<T> || std::is_copy_constructible_v<T>) {
            return Awaited.Result();
        } else {
            return std::move(Awaited.Result());
        }
    }
};

/// The writing end of a task, for results that come from callbacks. Copies share the task; the first to set it wins,
/// and the setters return whether they did.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() {
        auto state = std::make_shared<Detail::TypedTaskState<T>>();
        _writer = std::make_shared<Writer>(std::move(state));
    }

    Task<T> GetTask() const { return Task<T>(_writer->State); }

    bool SetResult() const
        requires std::is_void_v<T>
    {
        return SetResult({});
    }

    bool SetResult(Detail::TaskValue<T> value) const {
        const auto state = _writer->State;
        if (!state->TryClaim()) return false;
        state->Value.emplace(std::move(value));
        state->Finish(nullptr);
        return true;
    }

    bool SetError(std::exception_ptr error) const {
        const auto state = _writer->State;
        if (!state->TryClaim()) return false;
        state->Finish(std::move(error));
        return true;
    }

    template <std::derived_from<std::exception> E>
    bool SetError(E error) const {
        return SetError(std::make_exception_ptr(std::move(error)));
    }

    bool SetCancelled() const { return SetError(Detail::MakeCancellationError()); }

private:
    struct Writer {
        std::shared_ptr<Detail::TypedTaskState<T>> State;
        ~Writer() { State->Abandon(); }
    };

    std::shared_ptr<Writer> _writer;
};

namespace Detail {

template <class T>
class TaskPromiseBase : public TaskPromiseTag {
public:
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() { _state->Abandon(); }

    Task<T> get_return_object() { return Task<T>(_state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { _error = std::current_exception(); }

    /// The task ends here and not at `co_return`, so that the coroutine's locals are gone by then.
    std::suspend_never final_suspend() noexcept {
        _state->Finish(std::move(_error));
        return {};
    }

protected:
    std::shared_ptr<TypedTaskState<T>> _state = std::make_shared<TypedTaskState<T>>();

private:
    std::exception_ptr _error;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    void return_value(T value) { this->_state->Value.emplace(std::move(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() {}
};

} // namespace Detail

/// `co_await SwitchTo(executor)` moves the rest of a coroutine there. It always goes through the executor's queue.
class [[nodiscard]] SwitchTo {
public:
    explicit SwitchTo(std::shared_ptr<Executor> executor) : _executor(std::move(executor)) {}

    bool await_ready() const { return false; }
    template <std::derived_from<Detail::TaskPromiseTag> Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        Detail::ResumeOn(std::move(_executor), coroutine);
    }
    void await_resume() const {}

private:
    std::shared_ptr<Executor> _executor;
};

Task<> CompletedTask();

template <class T>
Task<T> CompletedTask(T value) {
    const TaskCompletionSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

/// `error` is an exception or an `std::exception_ptr`.
template <class T = void, class E>
Task<T> FailedTask(E error) {
    const TaskCompletionSource<T> source;
    source.SetError(std::move(error));
    return source.GetTask();
}

} // namespace Vantor
