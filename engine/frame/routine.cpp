/*
 * Links coroutines into a chain that shares one `RoutineState`. A wait hands the innermost
 * coroutine to that state, and a nested routine that ends passes control back to its caller.
 */
#include "engine/frame/routine.h"

#include "engine/frame/routine_scheduler.h"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->Stopped;
}

void RoutineHandle::Stop() {
    // The handle is emptied first, and the locked pointer keeps the state alive while it stops.
    if (const auto state = std::exchange(_state, {}).lock()) state->Stop();
}

Routine& Routine::operator=(Routine other) noexcept {
    // `other` leaves with the old coroutine and destroys it.
    std::swap(_coroutine, other._coroutine);
    return *this;
}

Routine::~Routine() {
    if (_coroutine) _coroutine.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) noexcept {
    // The nested routine needs the state before it runs, as its own waits are recorded there.
    // Returning its handle starts it directly.
    _coroutine.promise().State = caller.promise().State;
    _coroutine.promise().Caller = caller;
    return _coroutine;
}

void Routine::await_resume() const {
    // Rethrows in the awaiting routine; for a root routine, the scheduler calls this to get the
    // error.
    if (_coroutine && _coroutine.promise().Error) std::rethrow_exception(_coroutine.promise().Error);
}

void Routine::promise_type::Waiting::await_suspend(Coroutine waiting) {
    waiting.promise().State->Suspend(waiting, std::move(What));
}

Routine::promise_type::Waiting Routine::promise_type::await_transform(RoutineHandle other) const {
    // A handle that is empty or whose routine has ended does not suspend at all.
    return await_transform(WaitUntil([other = std::move(other)] { return !other.IsRunning(); }));
}

Wait NextFrame() {
    return {.For = Wait::Kind::Frame};
}

Wait EndOfFrame() {
    return {.For = Wait::Kind::EndOfFrame};
}

Wait WaitSeconds(double seconds) {
    return {.For = Wait::Kind::Seconds, .Seconds = seconds};
}

Wait WaitRealSeconds(double seconds) {
    return {.For = Wait::Kind::RealSeconds, .Seconds = seconds};
}

Wait WaitUntil(std::function<bool()> condition) {
    return {.For = Wait::Kind::Condition, .Condition = std::move(condition)};
}

} // namespace Engine
