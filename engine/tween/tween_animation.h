// A tween of its object that is described in QML instead of code, such as a marker's idle pulse or a reward's pop:
// `TweenAnimation { kind: TweenAnimation.Scale; from: 0; to: 1; options.ease: Easing.OutBack }`.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {

class TweenAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Kind { Scale, Move, Rotate, Fade, PunchScale, PunchPosition };
    Q_ENUM(Kind)

private:
    ENGINE_PROPERTY(Kind, kind, Scale)
    /// Each is a number or a vector2d; positions are local and y-up. `from` is applied at once, and may be left out.
    ENGINE_PROPERTY(QVariant, from)
    ENGINE_PROPERTY(QVariant, to)
    ENGINE_PROPERTY(Engine::TweenOptions, options)
    ENGINE_PROPERTY(float, delay, 0)
    ENGINE_PROPERTY(int, loops, 1)
    ENGINE_PROPERTY(bool, yoyo, false)
    /// Plays whenever the object is activated, and stops when it is deactivated.
    ENGINE_PROPERTY(bool, autoPlay, false)
    /// Background life that is played again and again, such as a marker's pulse: it lets the game rest meanwhile.
    ENGINE_PROPERTY(bool, ambient, false)

public:
    /// Starts anew, also while it is playing.
    void Play();
    void Stop() { _tween.Kill(); }
    bool IsPlaying() const { return _tween.IsActive(); }

Q_SIGNALS:
    void completed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void JumpTo(Vector2 value);
    Tween TweenTowards(Vector2 value);

    Tween _tween;
};

} // namespace Engine
