#include "engine/tween/tween_playback.h"

#include <algorithm>

namespace Engine {
namespace {

// Sums of frame times fall a hair short of round durations; without slack such a tween would take one frame more.
constexpr double TimeSlack = 1e-5;

} // namespace

TweenPlayback::TweenPlayback(QObject* target) {
    if (target) _target = target;
}

bool TweenPlayback::BelongsTo(const QObject* object) const {
    return object && ((_target && *_target == object) || (_owner && *_owner == object));
}

bool TweenPlayback::IsAlive() const {
    return !_killed && !_finished && (!_target || *_target) && (!_owner || *_owner);
}

void TweenPlayback::Reverse() {
    _reversed = true;
    BeginOnce();
    Apply(1);
}

void TweenPlayback::Seek(double elapsed) {
    if (!IsAlive()) return;
    _elapsed = elapsed;
    const double time = elapsed - Delay + TimeSlack;
    if (time < 0) return;

    if (!std::exchange(_started, true)) Notify(Started);
    if (!IsAlive()) return;
    BeginOnce();

    const double passes = Duration > 0 ? time / Duration : std::max(Loops, 1);
    const bool atEnd = !IsEndless() && passes >= Loops;
    const int loop = atEnd ? Loops - 1 : static_cast<int>(passes);
    if (loop != _loop) {
        ApplyLoop(_loop, 1);
        _loop = loop;
        BeginLoop();
    }
    ApplyLoop(loop, atEnd || Duration <= 0 ? 1 : (elapsed - Delay) / Duration - loop);
    Notify(Updated);
    if (!atEnd || !IsAlive()) return;

    _finished = true;
    if (Completed) Tween::Callback{Completed}();
}

void TweenPlayback::SeekEnd() {
    const double end = Delay + static_cast<double>(Duration) * Loops;
    // An update callback that completes its own tween is called again by the jump, and must not jump once more.
    const bool isEnding = _started && _elapsed >= end;
    if (!IsEndless() && !isEnding) Seek(end);
}

void TweenPlayback::Rewind() {
    _loop = 0;
    _started = false;
    _finished = false;
}

void TweenPlayback::BeginOnce() {
    if (!std::exchange(_begun, true)) Begin();
}

void TweenPlayback::ApplyLoop(int loop, double fraction) {
    if (!IsAlive()) return;
    if (Looping == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;

    const float progress = fraction >= 1 ? 1 : static_cast<float>(Curve.valueForProgress(fraction));
    Apply(_reversed ? 1 - progress : progress);
}

void TweenPlayback::Notify(const Tween::Callback& callback) const {
    // A copy runs, since a callback may replace itself.
    if (callback && IsAlive()) Tween::Callback{callback}();
}

void SequencePlayback::Insert(float atSeconds, std::shared_ptr<TweenPlayback> member) {
    Duration = std::max(Duration, atSeconds + member->TotalDuration());
    const auto place = std::ranges::upper_bound(_members, atSeconds, {}, &Member::StartsAt);
    _members.insert(place, {atSeconds, std::move(member)});
}

void SequencePlayback::Rewind() {
    TweenPlayback::Rewind();
    BeginLoop();
}

void SequencePlayback::Apply(float progress) {
    // By index: a member's callback may add to the sequence.
    for (size_t i = 0; i < _members.size() && IsAlive(); ++i) {
        const Member member = _members[i];
        if (progress == 1) {
            member.Playback->SeekEnd();
        } else {
            member.Playback->Seek(Duration * progress - member.StartsAt);
        }
    }
}

void SequencePlayback::BeginLoop() {
    for (const Member& member : _members) member.Playback->Rewind();
}

} // namespace Engine
