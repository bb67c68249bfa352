// Tweens change a value over time. One starts by being made, takes its first step in the next tween update (so no
// callback runs inside the starting call), outlives its target's deactivation and dies silently with the target.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/tween/easing.h"

namespace Engine {

class SequencePlayback;
class TweenPlayback;

enum class LoopType { Restart, Yoyo };

inline constexpr int LoopForever = -1;

/// A handle: copies name the same tween, dropping one stops nothing, and every call on an ended tween does nothing.
class Tween {
public:
    /// Applies an eased progress: 0 at the start, 1 at the end, beyond them with eases that overshoot.
    using Step = std::function<void(float progress)>;
    using Callback = std::function<void()>;

    Tween() = default;

    /// `begin` runs when the delay is over, which is the moment to read a start value. The target may be null.
    static Tween Start(QObject* target, float seconds, std::function<Step()> begin);

    Tween SetEase(const QEasingCurve& ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

    /// Ends the tween with a second object as well: the one that its callbacks use, if that can go before the target.
    Tween SetOwner(QObject* owner) const;
    /// Makes the tween part of the scene's background life, such as a wandering animal's legs: while only such tweens
    /// run, the game counts as resting.
    Tween SetAmbient() const;

    /// Turns the tween round: the value jumps to the end at once and returns to where it was.
    Tween From() const;

    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    bool IsActive() const;

    /// Leaves the value where it is and runs no callback.
    void Kill() const;

    /// Jumps to the end and runs the callbacks now. An endless tween has no end and goes on.
    void Complete() const;

protected:
    explicit Tween(std::weak_ptr<TweenPlayback> playback) : _playback(std::move(playback)) {}

    std::shared_ptr<TweenPlayback> Playback() const;

private:
    friend class Sequence;

    template <typename Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenPlayback> _playback;
};

/// Tweens and callbacks on one timeline, linear unless eased as a whole. It takes over the tweens that it is given,
/// with the delays and loops that they have at that moment; a member whose target is gone is passed over.
class Sequence : public Tween {
public:
    Sequence() = default;

    static Sequence Start(QObject* target);

    Sequence Append(const Tween& tween) const;
    /// Starts together with the member appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;

private:
    using Tween::Tween;

    std::shared_ptr<SequencePlayback> Timeline() const;
};

/// A duration in seconds with the default ease, or the duration and shape of stored options.
struct Timing {
    Timing(float seconds) : Seconds(seconds), Curve(DefaultEase) {}
    Timing(const TweenOptions& options) : Seconds(options.Duration), Curve(options.Curve()) {}

    float Seconds;
    QEasingCurve Curve;
};

/// Tweens whatever `get` reads when the tween begins, through `set`. The value is a float or a vector.
template <typename Get, typename Set>
Tween TweenTo(QObject* target, Get get, Set set, std::invoke_result_t<Get> to, const Timing& timing) {
    const auto begin = [=]() -> Tween::Step {
        return [=, from = get()](float progress) { set(progress == 1 ? to : from + (to - from) * progress); };
    };
    return Tween::Start(target, timing.Seconds, begin).SetEase(timing.Curve);
}

Tween TweenValue(QObject* target, float from, float to, const Timing& timing, std::function<void(float)> set);

/// Changes nothing; its completion is a delayed call that deactivation does not stop.
Tween TweenWait(QObject* target, float seconds);

/// These find the tweens whose target or owner is the object.
bool IsTweening(const QObject* target);
void KillTweens(const QObject* target);
void CompleteTweens(const QObject* target);

/// True while a tween that will end is running, or waiting for its delay; endless and ambient ones do not count.
bool AnyTweenWithEnd();

} // namespace Engine
