/*
 * Ties a component to its item and keeps hold of the routines it starts. A declared component
 * takes its item in classBegin and is attached in componentComplete; one added from code goes
 * through AttachComponent, which also syncs it at once. Routines and delayed calls both run
 * through Launch but sit in separate lists, so stopping one kind leaves the other running.
 */
#include "engine/scene/component.h"

#include <QQmlInfo>

#include "engine/app/service.h"
#include "engine/frame/guard.h"
#include "engine/frame/routine_scheduler.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/type_name.h"
#include "sdk/core/logging/engine_log.h"

namespace Engine {
namespace {

RoutineHandle Launch(Routine routine, std::vector<RoutineHandle>& owned) {
    // Drops the handles of ended routines, so that the list does not grow with each launch.
    std::erase_if(owned, [](const RoutineHandle& handle) { return !handle.IsRunning(); });

    const auto state = Service<RoutineScheduler>().Add(std::move(routine));
    // Stored before the first resume, because the routine may stop its owner's routines before its
    // first wait. It may also launch others and move the list's storage, so the returned handle is
    // made from the state and not from the list.
    owned.emplace_back(state);
    RoutineScheduler::Resume(*state);
    return RoutineHandle(state);
}

void StopAll(std::vector<RoutineHandle>& owned) {
    // The list is emptied first, so changes made to it while a routine stops do not disturb this
    // loop.
    for (RoutineHandle& handle : std::exchange(owned, {})) handle.Stop();
}

// The parameter lives in this coroutine's frame, which keeps the lambda's captures alive until the
// inner routine ends.
Routine RunBody(std::function<Routine()> body) {
    co_await body();
}

Routine CallOnce(double seconds, std::function<void()> call) {
    co_await WaitSeconds(seconds);
    call();
}

Routine CallForever(double firstAfterSeconds, double periodSeconds, std::function<void()> call) {
    // Counted from the previous due time, so that the calls do not drift; those that a long frame skipped are dropped.
    for (double due = Time::Now() + firstAfterSeconds;; due = std::max(due + periodSeconds, Time::Now())) {
        // With a period of 1 and a call due at 10, a frame at 10.3 sets the next at 11. A frame at
        // 12.5 sets it at 12.5, so one call follows and the missed ones are not made up.
        co_await WaitSeconds(due - Time::Now());
        Guarded(call);
    }
}

} // namespace

Component::Component() = default;

Component::~Component() {
    StopAllRoutines();
    CancelDelayedCalls();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // While asleep, a component just records the flag.
    if (_stage != Stage::Asleep) Service<LifeCycle>().Sync(*this);
}

bool Component::IsActiveAndEnabled() const {
    // Qt's isVisible is also false when a parent item is hidden.
    return _running && _object->isVisible();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object || !_object->isVisible()) {
        Vantor::EngineLog::Write(Vantor::EngineLogType::Error, ShortTypeName(typeid(*this)) +
                                                                   " cannot start a routine, because its object '" +
                                                                   (_object ? NameOf(_object) : "") + "' is inactive");
        return {};
    }
    return Launch(std::move(routine), _routines);
}

RoutineHandle Component::StartRoutine(std::function<Routine()> body) {
    return StartRoutine(RunBody(std::move(body)));
}

void Component::StopAllRoutines() {
    StopAll(_routines);
}

RoutineHandle Component::CallAfter(double seconds, std::function<void()> call) {
    return Launch(CallOnce(seconds, std::move(call)), _delayedCalls);
}

RoutineHandle Component::CallRepeatedly(double firstAfterSeconds, double periodSeconds, std::function<void()> call) {
    return Launch(CallForever(firstAfterSeconds, periodSeconds, std::move(call)), _delayedCalls);
}

void Component::CancelDelayedCalls() {
    StopAll(_delayedCalls);
}

void Component::classBegin() {
    // Taken now: an item whose default property forwards to an inner item is about to hand the component on to that.
    _object = qobject_cast<QQuickItem*>(parent());
}

void Component::componentComplete() {
    if (!_object) {
        qmlWarning(this) << "A component must be declared inside an item";
        return;
    }
    Service<LifeCycle>().Attach(*this, *_object);
}

void AttachComponent(ObjectArg object, Component* component) {
    auto& lifeCycle = Service<LifeCycle>();
    lifeCycle.Attach(*component, *object);
    lifeCycle.Sync(*component);
}

} // namespace Engine
