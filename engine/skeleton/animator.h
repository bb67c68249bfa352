// A state machine, written in QML, whose states run keys over any numeric properties. Triggers and flags move it from
// state to state, and each state tells when it has played to its end and when it is left.
#pragma once

#include <QVariantMap>

#include "engine/scene/component.h"
#include "engine/tween/keyframes.h"

namespace Engine {

/// One property over time: `KeyTrack { target: panel; property: "scale"; keys: [[0, 0], [0.3, 1, "OutBack"]] }`.
class KeyTrack : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The animator's object when not given.
    ENGINE_OPTIONAL_REFERENCE(QObject, target)
    ENGINE_PROPERTY(QString, property)
    Q_PROPERTY(QVariantList keys MEMBER _keys WRITE SetKeys)

public:
    float Duration() const { return _keyframes.Duration(); }
    /// The object that the track animates.
    QObject* Target(QObject* defaultTarget) const;
    void Apply(QObject* defaultTarget, float seconds) const;

private:
    void SetKeys(const QVariantList& keys);

    QVariantList _keys;
    Keyframes _keyframes;
};

class AnimatorState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "tracks")
    ENGINE_PROPERTY(QString, name)
    /// Enters this state from any state.
    ENGINE_PROPERTY(QString, trigger)
    /// The state that follows this one's end.
    ENGINE_PROPERTY(QString, next)
    ENGINE_PROPERTY(bool, loop, false)
    /// Lengthens the state beyond its last key.
    ENGINE_PROPERTY(float, duration, 0)
    ENGINE_REFERENCES(Engine::KeyTrack, tracks)

Q_SIGNALS:
    void entered();
    void finished();
    void exited();

private:
    friend class Animator;

    float Duration() const;
};

/// Taken when all that it names holds: the state, the trigger, the flags, and the end of the state.
class AnimatorTransition : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Any other state than `to` when not given.
    ENGINE_PROPERTY(QString, from)
    ENGINE_PROPERTY(QString, to)
    ENGINE_PROPERTY(QString, trigger)
    ENGINE_PROPERTY(QVariantMap, when)
    ENGINE_PROPERTY(bool, atEnd, false)

    friend class Animator;
};

/// It begins in its first state, and again after its object was inactive. While it is disabled it stands still.
class Animator : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(StateAnimator)
    Q_CLASSINFO("DefaultProperty", "states")
    ENGINE_REFERENCES(Engine::AnimatorState, states)
    ENGINE_REFERENCES(Engine::AnimatorTransition, transitions)

public:
    /// Shows the start of the state at once. Throws for a state that the animator lacks.
    void Play(QAnyStringView state);
    /// Empty before the first state is entered.
    QString CurrentState() const;

    /// A trigger stays set until a transition uses it.
    void SetTrigger(QAnyStringView name);
    void ResetTrigger(QAnyStringView name);
    void SetBool(QAnyStringView name, bool value);

    /// The frame clock's step; takes at most one transition.
    void Advance(float deltaSeconds);

Q_SIGNALS:
    void StateExited(const QString& state);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Allows(const AnimatorTransition& transition) const;
    QString TakeTransition();
    void ShowState();
    void ShowStateTelling();

    Ref<AnimatorState> _state;
    float _time = 0;
    bool _finished = false;
    QStringList _triggers; // oldest first
    QHash<QString, bool> _flags;
};

} // namespace Engine
