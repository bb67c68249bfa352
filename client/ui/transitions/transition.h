// The interchangeable ways in which a HUD element, a text or a picture appears and disappears.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/skeleton/animator.h"
#include "engine/tween/easing.h"

namespace Client {

using Engine::TweenOptions;

class ITransition {
public:
    using Callback = std::function<void()>;

    virtual ~ITransition() = default;

    /// The callback runs once, when the element has fully appeared or disappeared.
    virtual void Appear(Callback onComplete = {}) = 0;
    virtual void Disappear(Callback onComplete = {}) = 0;
};

/// Sets an animator's triggers; the animator's states call `OnAppeared` and `OnDisappeared` when they finish.
/// Qt has a `Transition` of its own, hence the other name in QML.
class Transition : public Engine::Component, public ITransition {
    Q_OBJECT
    QML_NAMED_ELEMENT(AnimatedTransition)
    ENGINE_REFERENCE(Engine::Animator, animator)
    ENGINE_PROPERTY(QString, appearAnimatorTrigger, "Appear")
    ENGINE_PROPERTY(QString, disappearAnimatorTrigger, "Disappear")

public:
    void Appear(Callback onComplete = {}) override;
    void Disappear(Callback onComplete = {}) override;

    Q_INVOKABLE void OnAppeared();
    Q_INVOKABLE void OnDisappeared();

Q_SIGNALS:
    void appeared();
    void disappeared();

private:
    std::vector<Callback> _onAppear;
    std::vector<Callback> _onDisappear;
};

/// Scales its object between nothing and the scale that it woke with. It leaves the object's activity alone.
class TweenedTransition : public Engine::Component, public ITransition {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(float, tweenDuration, 0.1f)

public:
    void Appear(Callback onComplete = {}) override;
    void Disappear(Callback onComplete = {}) override;

protected:
    void Awake() override { RememberInitialScale(); }

private:
    void RememberInitialScale();

    std::optional<Engine::Vector2> _initialScale;
};

/// Switches the object on and off at once.
class DefaultTransition : public ITransition {
public:
    explicit DefaultTransition(Engine::ObjectArg targetObject) : _targetObject(targetObject) {}

    void Appear(Callback onComplete = {}) override;
    void Disappear(Callback onComplete = {}) override;

private:
    Engine::Ref<QQuickItem> _targetObject;
};

} // namespace Client
