// The running state behind a `Tween` handle. A playback is a function of its elapsed time, so that the frame clock, a
// sequence and `Complete` all drive it the same way.
#pragma once

#include <QPointer>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

class TweenPlayback {
public:
    explicit TweenPlayback(QObject* target);
    virtual ~TweenPlayback() = default;

    float Duration = 0;
    float Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    bool Ambient = false;
    QEasingCurve Curve;
    Tween::Callback Started;
    Tween::Callback Updated;
    Tween::Callback Completed;

    void SetOwner(QObject* owner) { _owner = owner; }
    /// Null for a tween of nothing, and once its target is gone.
    QObject* Target() const { return _target ? _target->data() : nullptr; }
    bool BelongsTo(const QObject* object) const;
    bool IsAlive() const;
    bool IsEndless() const { return Loops < 0; }
    float TotalDuration() const { return Delay + Duration * static_cast<float>(Loops); }

    void Kill() { _killed = true; }
    void Reverse();

    void Advance(float deltaSeconds) { Seek(_elapsed + deltaSeconds); }
    void Seek(double elapsed);
    void SeekEnd();

    /// Lets a member of a looping sequence play again.
    virtual void Rewind();

protected:
    virtual void Begin() {}
    virtual void Apply(float progress) = 0;
    virtual void BeginLoop() {}

private:
    void BeginOnce();
    void ApplyLoop(int loop, double fraction);
    void Notify(const Tween::Callback& callback) const;

    /// Empty when there never was such an object; a null pointer when it has been destroyed.
    std::optional<QPointer<QObject>> _target;
    std::optional<QPointer<QObject>> _owner;
    double _elapsed = 0;
    int _loop = 0;
    bool _begun = false;
    bool _started = false;
    bool _finished = false;
    bool _killed = false;
    bool _reversed = false;
};

class ValuePlayback final : public TweenPlayback {
public:
    ValuePlayback(QObject* target, std::function<Tween::Step()> begin)
        : TweenPlayback(target), _begin(std::move(begin)) {}

private:
    void Begin() override { _step = _begin(); }
    void Apply(float progress) override { _step(progress); }

    std::function<Tween::Step()> _begin;
    Tween::Step _step;
};

class SequencePlayback final : public TweenPlayback {
public:
    using TweenPlayback::TweenPlayback;

    float LastAppendedAt = 0;

    void Insert(float atSeconds, std::shared_ptr<TweenPlayback> member);
    void Rewind() override;

private:
    struct Member {
        float StartsAt;
        std::shared_ptr<TweenPlayback> Playback;
    };

    void Apply(float progress) override;
    void BeginLoop() override;

    std::vector<Member> _members; // by start time, so that a later member has the last word on a shared value
};

} // namespace Engine
