// Small components that move their object on their own: a set of show tweens, a pop, an endless turn and a wiggle.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween_animation.h"

namespace Client {

class TweenedItem : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCES(Engine::TweenAnimation, showAnimations)

public:
    void Show();
    void AnimateShow();
    void StopAnimations();

protected:
    void OnDisable() override { StopAnimations(); }
};

/// Grows its object from nothing each time it is activated.
class TweenScale : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(QEasingCurve::Type, easeType, Engine::Ease::OutBack)
    ENGINE_PROPERTY(QVector2D, toValue, 1, 1)
    ENGINE_PROPERTY(float, duration, 0.3f)
    ENGINE_PROPERTY(float, startDelay, 0)

protected:
    void OnEnable() override;

private:
    Engine::Routine GrowAfterDelay();
};

/// Turns its object by `toValue` degrees every `duration` seconds, for ever.
class TweenAutoRotate : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(float, toValue, -360)
    ENGINE_PROPERTY(float, duration, 1)

protected:
    void Start() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rotate(float secondsPerLoop);
};

/// Draws attention to an object by pushing it aside and letting it spring back.
class WigglingControl : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The component's own object when not given.
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, targetTransform)
    ENGINE_PROPERTY(float, wiggleDuration, 1)
    ENGINE_PROPERTY(QVector2D, wiggleDirection, 30, 0)
    ENGINE_PROPERTY(int, vibration, 30)
    ENGINE_PROPERTY(float, elasticity, 1)
    ENGINE_PROPERTY(bool, snapping, false)

public:
    void Wiggle(std::function<void()> onComplete = {});

private:
    Engine::Tween _wiggle;
};

} // namespace Client
