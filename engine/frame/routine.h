// Work that spans frames, written as a coroutine and owned by the component that starts it:
//
//     Routine Lantern::Flicker() {
//         co_await WaitSeconds(0.5f);
//         co_await FadeOut();      // another routine
//     }
//     _flicker = StartRoutine(Flicker());
//
// A routine outlives the call that made it, so it takes its parameters by value.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineState;

/// What a routine waits for. Made by the functions below.
struct Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Condition };

    Kind For = Kind::Frame;
    double Seconds = 0;
    std::function<bool()> Condition;
};

/// Refers to a started routine or a delayed call. It owns nothing and may outlive what it refers to.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineState> _state;
};

/// Does nothing until it is given to `Component::StartRoutine` or awaited by a running routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    // Awaiting runs it inside the awaiting routine, which also receives its exception.
    bool await_ready() const noexcept { return !_coroutine; }
    std::coroutine_handle<> await_suspend(Coroutine caller) noexcept;
    void await_resume() const;

private:
    friend class RoutineScheduler;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

struct Routine::promise_type {
    struct Waiting : std::suspend_always {
        Wait What;

        bool await_ready() const { return What.Condition && What.Condition(); }
        void await_suspend(Coroutine waiting);
    };

    struct Returning : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept { return finished.promise().Caller; }
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Returning final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { Error = std::current_exception(); }

    Waiting await_transform(Wait wait) const { return {{}, std::move(wait)}; }
    Waiting await_transform(RoutineHandle other) const;
    Routine await_transform(Routine nested) const { return nested; }

    RoutineState* State = nullptr;
    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Error;
};

/// Resumes in the next frame, after the updates.
Wait NextFrame();
/// Resumes when this frame's layout is done; from there, at the end of the next frame.
Wait EndOfFrame();
Wait WaitSeconds(double seconds);
/// Ignores the time scale.
Wait WaitRealSeconds(double seconds);
/// Goes straight on if `condition` holds, and otherwise asks again once a frame.
Wait WaitUntil(std::function<bool()> condition);

/// Waits until a `Vantor::Task` has ended in any way; the task tells how.
template <class Task>
Wait WaitFor(Task task) {
    return WaitUntil([task = std::move(task)] { return task.IsDone(); });
}

} // namespace Engine
