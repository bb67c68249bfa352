// Behaviour placed inside a scene object. Including this header brings in what nearly every view needs: properties,
// objects, lookups, geometry, templates, routines and frame time.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/frame/frame_clock.h"
#include "engine/frame/routine.h"
#include "engine/scene/geometry.h"
#include "engine/scene/lookup.h"
#include "engine/scene/object.h"
#include "engine/scene/property.h"
#include "engine/scene/templates.h"

namespace Engine {

class Component : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled)

public:
    Component();
    ~Component() override;

    /// The item that the component was declared in or added to.
    QQuickItem* Object() const { return _object; }

    /// A disabled component gets no start, updates or pointer events; it still wakes, and its routines go on.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// True in the short time between `OnDestroy` and the deletion, when references still reach it.
    bool IsDestroyed() const { return _stage == Stage::Destroyed; }

    /// Runs the routine to its first wait. It stops when the object is deactivated or the component destroyed.
    /// On an inactive object it does not run, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    /// For a lambda that is itself a coroutine: keeps its captures alive while it runs.
    RoutineHandle StartRoutine(std::function<Routine()> body);
    void StopAllRoutines();

    /// Delayed calls count scaled time and, unlike routines, go on while the object is inactive.
    RoutineHandle CallAfter(double seconds, std::function<void()> call);
    RoutineHandle CallRepeatedly(double firstAfterSeconds, double periodSeconds, std::function<void()> call);
    void CancelDelayedCalls();

protected:
    /// Once, as soon as the object is active. The properties are set; other components may still be asleep.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the beginning of the first frame in which the component is active and enabled.
    virtual void Start() {}
    /// The life cycle stops calling a component whose update step is this one, and likewise for the late update.
    virtual void Update() { _ownUpdate = false; }
    /// After the frame's updates, routines, tweens and animations.
    virtual void LateUpdate() { _ownLateUpdate = false; }
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    void classBegin() final;
    void componentComplete() final;

private:
    friend class LifeCycle;

    enum class Stage { Asleep, Waking, Awake, Started, Destroyed };

    QQuickItem* _object = nullptr;
    Stage _stage = Stage::Asleep;
    bool _enabled = true;
    /// Between `OnEnable` and `OnDisable`.
    bool _running = false;
    bool _doomed = false;
    bool _ownUpdate = true;
    bool _ownLateUpdate = true;
    uint64_t _wakeOrder = 0;
    std::vector<RoutineHandle> _routines;
    std::vector<RoutineHandle> _delayedCalls;
};

/// Gives `component` to the object, and wakes it if the object is active.
void AttachComponent(ObjectArg object, Component* component);

template <std::derived_from<Component> T, class... Args>
T* AddComponent(ObjectArg object, Args&&... args) {
    auto* component = new T(std::forward<Args>(args)...);
    AttachComponent(object, component);
    return component;
}

template <std::derived_from<Component> T>
T* GetOrAddComponent(ObjectArg object) {
    T* component = GetComponent<T>(object);
    return component ? component : AddComponent<T>(object);
}

} // namespace Engine
