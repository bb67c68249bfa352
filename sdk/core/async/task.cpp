/*
 * Implements the shared state behind tasks and the resuming of coroutines that wait for it. An
 * awaiting coroutine is wrapped in a `Waiter` and stored as a callback of the awaited state.
 * `Finish` runs the callbacks, which post each coroutine to its home executor; `Abandon` drops
 * them, which destroys the coroutines instead. A destroyed coroutine abandons its own task in
 * turn, so the effect spreads to whoever waits for that one. Callbacks are run and released
 * outside the state's lock, because both can call back into it.
 */
#include "sdk/core/async/task.h"

#include "sdk/core/exceptions.h"

namespace Vantor {
namespace {

/// Owns a suspended coroutine: if it is never resumed, its frame is destroyed.
class SuspendedCoroutine {
public:
    explicit SuspendedCoroutine(std::coroutine_handle<> coroutine) : _coroutine(coroutine) {}
    SuspendedCoroutine(const SuspendedCoroutine&) = delete;
    SuspendedCoroutine& operator=(const SuspendedCoroutine&) = delete;
    ~SuspendedCoroutine() {
        if (_coroutine) _coroutine.destroy();
    }

    // The handle is cleared first: the coroutine may finish and free its frame during the call,
    // and the destructor must not destroy it again.
    void Resume() { std::exchange(_coroutine, nullptr).resume(); }

private:
    std::coroutine_handle<> _coroutine;
};

/// A coroutine waiting for a task. Whether it is resumed or destroyed, that happens on the executor it came from.
class Waiter {
public:
    // Must be constructed on the awaiting thread, whose current executor becomes the home.
    explicit Waiter(std::coroutine_handle<> coroutine) : _coroutine(coroutine), _home(Executor::Current()) {}
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;
    ~Waiter() {
        if (!_coroutine) return;

        auto abandoned = std::make_shared<SuspendedCoroutine>(_coroutine);
        // The work does nothing when run; releasing its capture is what destroys the frame.
        // Without a home the frame is destroyed right here.
        if (_home) _home->Post([abandoned = std::move(abandoned)] {});
    }

    void Resume() {
        const std::coroutine_handle<> coroutine = std::exchange(_coroutine, nullptr);
        if (_home) {
            Detail::ResumeOn(_home, coroutine);
        } else {
            coroutine.resume();
        }
    }

private:
    std::coroutine_handle<> _coroutine;
    std::shared_ptr<Executor> _home;
};

// An `exception_ptr` shows its type only when rethrown. A null error means success.
TaskStatus StatusOf(const std::exception_ptr& error) {
    if (!error) return TaskStatus::Completed;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return TaskStatus::Cancelled;
    } catch (...) {
        return TaskStatus::Faulted;
    }
}

} // namespace

namespace Detail {

TaskState::~TaskState() {
    if (_status == TaskStatus::Faulted && !_isErrorObserved) UnobservedTaskErrors().Invoke(_error);
}

std::exception_ptr TaskState::ObserveError() {
    // `Finish` stores the error before the status, so once the status is no longer `Running` the
    // error can be read without the lock.
    if (_status == TaskStatus::Running) return nullptr;
    _isErrorObserved = true;
    return _error;
}

void TaskState::ThrowUnlessCompleted() {
    if (_status == TaskStatus::Running) throw InvalidOperationException("The task has not ended yet");
    if (const std::exception_ptr error = ObserveError()) std::rethrow_exception(error);
}

// Must run once per state; `TryClaim` ensures that for completion sources. Callbacks run in the
// order they were added, and one already taken from the map here still runs even if it is removed
// meanwhile.
void TaskState::Finish(std::exception_ptr error) {
    const TaskStatus status = StatusOf(error);
    Callbacks callbacks;
    {
        const std::lock_guard lock(_mutex);
        _error = std::move(error);
        _status = status;
        callbacks.swap(_callbacks);
    }
    for (const auto& [key, callback] : callbacks) callback();
}

void TaskState::Abandon() {
    // Declared before the lock so that it is destroyed after the unlocking. Does nothing to a task
    // that has ended, whose callbacks are already gone.
    Callbacks dropped;
    const std::lock_guard lock(_mutex);
    _isAbandoned = true;
    dropped.swap(_callbacks);
}

uint64_t TaskState::Add(Work callback) {
    {
        const std::lock_guard lock(_mutex);
        if (_status == TaskStatus::Running) {
            // Nobody can end this task any more, so the callback is released unused.
            if (_isAbandoned) return 0;
            // Keys start at 1, which leaves 0 to mean that nothing was stored and there is nothing
            // to remove.
            _callbacks.emplace(++_lastKey, std::move(callback));
            return _lastKey;
        }
    }
    callback();
    return 0;
}

void TaskState::Remove(uint64_t key) {
    // Outlives the lock too, since releasing a callback may destroy a whole coroutine.
    Callbacks::node_type removed;
    const std::lock_guard lock(_mutex);
    removed = _callbacks.extract(key);
}

void ResumeWhenDone(std::shared_ptr<TaskState> state, std::coroutine_handle<> coroutine) {
    // The task may have ended since `await_ready`; `Add` then resumes the waiter at once. The
    // waiter is shared because `Work` must be copyable.
    state->Add([waiter = std::make_shared<Waiter>(coroutine)] { waiter->Resume(); });
}

void ResumeOn(std::shared_ptr<Executor> executor, std::coroutine_handle<> coroutine) {
    // The coroutine may already run on another thread before `Post` returns, so its frame must not
    // be touched after this. If the executor drops the work, the frame is destroyed with it.
    executor->Post([suspended = std::make_shared<SuspendedCoroutine>(coroutine)] { suspended->Resume(); });
}

std::exception_ptr MakeCancellationError() {
    return std::make_exception_ptr(OperationCanceledException("The operation was canceled."));
}

} // namespace Detail

void TaskBase::IgnoreError() const {
    if (_state) _state->IgnoreError();
}

Subscription TaskBase::OnDone(Work callback) const {
    if (!_state) return {};

    // The callback may run at once and release this very handle.
    const std::shared_ptr<Detail::TaskState> state = _state;
    const uint64_t key = state->Add(std::move(callback));
    // Holds the state weakly, so a kept subscription does not prolong the task's life.
    return Subscription([weakState = std::weak_ptr(state), key] {
        if (const auto alive = weakState.lock()) alive->Remove(key);
    });
}

const std::shared_ptr<Detail::TaskState>& TaskBase::RequireState() const {
    if (!_state) throw InvalidOperationException("There is no task");
    return _state;
}

// Never suspends, so the task has already ended when the call returns.
Task<> CompletedTask() {
    co_return;
}

} // namespace Vantor
