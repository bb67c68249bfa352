// The marks on buttons that want attention: a plain dot (`RedDot`) and a dot with a number (`RedDotNumber`).
#pragma once

#include "engine/graphics/label.h"
#include "engine/tween/tween_animation.h"

namespace Client {

/// A mark is shown while its object is active, and plays the tween animations of its animated child meanwhile.
class AttentionMarker : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, animatedObject)

public:
    /// Does not restart an animation that is playing.
    virtual void SetOn(bool on);
    /// Switches the object without starting the animation.
    void SetActive(bool active) { Engine::SetActive(this, active); }
    bool IsAnimating() const;

protected:
    void Awake() override { Initialize(); }
    void OnDisable() override;

    void Initialize();
    void StopAnimations();

private:
    struct Pose {
        Engine::Vector2 Position;
        Engine::Vector2 Scale;
        float Rotation;
    };

    std::optional<Pose> _restingPose;
    Engine::RefList<Engine::TweenAnimation> _idleAnimations;
};

class RedDotIndicator : public AttentionMarker {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(bool, enableOnAwake)

protected:
    void OnEnable() override;
};

class RedDotNumberIndicator : public AttentionMarker {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, numberText)

public:
    /// `SetValue`, and then shown exactly when the value is above zero, whatever `SetAllowed` said.
    void ToggleTo(int value);
    /// Ignores the value that it already has, even if the mark has been switched off since.
    void SetValue(int value);
    void SetOn(bool on) override { AttentionMarker::SetOn(on && _allowed); }
    /// Keeps later values from showing the mark. Nothing changes on screen now.
    void SetAllowed(bool allowed) { _allowed = allowed; }

protected:
    void Awake() override;

private:
    int _currentValue = 0;
    bool _visible = false;
    bool _allowed = true;
};

} // namespace Client
