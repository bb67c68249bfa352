/*
 * Keeps the running tweens in one shared list, whose owner steps them in the clock's Tweens phase
 * and then drops the ended ones. Starting a tween puts its playback in that list; a handle holds
 * only a weak reference and configures the playback through With. A sequence takes its members out
 * of the list and drives them itself.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/app/service.h"
#include "engine/frame/frame_clock.h"
#include "engine/frame/guard.h"
#include "engine/frame/visible_motion.h"
#include "engine/tween/tween_playback.h"
#include "sdk/core/exceptions.h"

namespace Engine {
namespace {

using Playbacks = std::vector<std::shared_ptr<TweenPlayback>>;

/// A tween that ends on its own keeps the target rate anyway; the others tell the pacer how fast they move.
void AdvanceTelling(TweenPlayback& playback, float seconds) {
    if (!playback.IsEndless() && !playback.Ambient) return playback.Advance(seconds);

    const VisibleMotion::ItemStep step(playback.Target());
    playback.Advance(seconds);
    step.Note();
}

class TweenRunner {
public:
    Playbacks Running;

private:
    void Update() {
        // Over a copy: a tween that a callback starts takes its first step in the next frame.
        for (const auto& playback : Playbacks(Running)) {
            Guarded([&] {
                try {
                    AdvanceTelling(*playback, Time::Delta());
                } catch (...) {
                    playback->Kill(); // or it would fail again in every frame
                    throw;
                }
            });
        }
        std::erase_if(Running, [](const auto& playback) { return !playback->IsAlive(); });
    }

    // Declared after Running, so it is destroyed before the list that its callback uses.
    Vantor::Subscription _phase = FrameClock::OnPhase(FramePhase::Tweens, [this] { Update(); });
};

// The list holds the strong reference, which is why a tween goes on when its handle is dropped.
std::weak_ptr<TweenPlayback> Run(std::shared_ptr<TweenPlayback> playback) {
    return Service<TweenRunner>().Running.emplace_back(std::move(playback));
}

// Returns owning copies, because completing a tween runs callbacks that may change the running
// list. Members of a sequence are not in that list, so they are reached only through the
// sequence's own target or owner.
Playbacks PlaybacksOf(const QObject* target) {
    Playbacks found;
    for (const auto& playback : Service<TweenRunner>().Running) {
        if (playback->IsAlive() && playback->BelongsTo(target)) found.push_back(playback);
    }
    return found;
}

} // namespace

Tween Tween::Start(QObject* target, float seconds, std::function<Step()> begin) {
    auto playback = std::make_shared<ValuePlayback>(target, std::move(begin));
    playback->Duration = std::max(seconds, 0.f);
    playback->Curve = DefaultEase;
    return Tween(Run(std::move(playback)));
}

std::shared_ptr<TweenPlayback> Tween::Playback() const {
    auto playback = _playback.lock();
    // An ended playback can stay in the list until the next update, so a successful lock alone
    // does not mean that the tween is active.
    return playback && playback->IsAlive() ? playback : nullptr;
}

template <typename Change>
Tween Tween::With(Change change) const {
    Tween self = *this; // a callback may destroy whatever holds this handle
    if (const auto playback = Playback()) change(*playback);
    return self;
}

Tween Tween::SetEase(const QEasingCurve& ease) const {
    return With([&](TweenPlayback& playback) { playback.Curve = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenPlayback& playback) { playback.Delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenPlayback& playback) {
        if (type == LoopType::Yoyo && dynamic_cast<SequencePlayback*>(&playback)) {
            throw Vantor::ArgumentException("A sequence cannot play backwards");
        }
        // A count of 0 plays once; a negative count is endless, as IsEndless only tests the sign.
        playback.Loops = count == 0 ? 1 : count;
        playback.Looping = type;
    });
}

Tween Tween::SetOwner(QObject* owner) const {
    return With([&](TweenPlayback& playback) { playback.SetOwner(owner); });
}

Tween Tween::SetAmbient() const {
    return With([](TweenPlayback& playback) { playback.Ambient = true; });
}

Tween Tween::From() const {
    // Reads the start value now instead of after the delay. A tween to 0 on a value of 5 sets 0 at
    // once, then runs from 0 back to 5.
    return With([](TweenPlayback& playback) { playback.Reverse(); });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](TweenPlayback& playback) { playback.Started = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenPlayback& playback) { playback.Updated = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenPlayback& playback) { playback.Completed = std::move(callback); });
}

bool Tween::IsActive() const {
    return Playback() != nullptr;
}

void Tween::Kill() const {
    if (const auto playback = Playback()) playback->Kill();
}

void Tween::Complete() const {
    if (const auto playback = Playback()) playback->SeekEnd();
}

Sequence Sequence::Start(QObject* target) {
    // The curve stays QEasingCurve's default, which is linear; an ease here bends the time of all
    // the members.
    return Sequence(Run(std::make_shared<SequencePlayback>(target)));
}

std::shared_ptr<SequencePlayback> Sequence::Timeline() const {
    return std::static_pointer_cast<SequencePlayback>(Playback());
}

Sequence Sequence::Append(const Tween& tween) const {
    // The end so far becomes the start of the new member. After a 2 s tween with a joined 3 s one,
    // the next append starts at 3 s.
    if (const auto timeline = Timeline()) timeline->LastAppendedAt = timeline->Duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto timeline = Timeline();
    return Insert(timeline ? timeline->LastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    const auto member = tween.Playback();
    if (!member) return *this;
    // Such a tween has no total length to extend the timeline by. The check comes before the
    // removal, so a refused tween runs on by itself.
    if (member->IsEndless()) throw Vantor::ArgumentException("An endless tween cannot be part of a sequence");

    // Left in the list, the tween would be advanced by both the runner and the sequence. `member`
    // keeps it alive in between.
    std::erase(Service<TweenRunner>().Running, member);
    if (const auto timeline = Timeline()) timeline->Insert(atSeconds, member);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(TweenWait(nullptr, seconds));
}

Sequence Sequence::AppendCallback(Callback callback) const {
    // A wait of 0 s completes as soon as the timeline reaches it, which runs the callback.
    return Append(TweenWait(nullptr, 0).OnComplete(std::move(callback)));
}

Tween TweenValue(QObject* target, float from, float to, const Timing& timing, std::function<void(float)> set) {
    return TweenTo(target, [from] { return from; }, std::move(set), to, timing);
}

Tween TweenWait(QObject* target, float seconds) {
    return TweenValue(target, 0, 0, seconds, [](float) {});
}

bool IsTweening(const QObject* target) {
    return !PlaybacksOf(target).empty();
}

bool AnyTweenWithEnd() {
    return std::ranges::any_of(Service<TweenRunner>().Running, [](const auto& playback) {
        return playback->IsAlive() && !playback->IsEndless() && !playback->Ambient;
    });
}

// Only marks the playbacks as killed; the next update takes them off the list.
void KillTweens(const QObject* target) {
    for (const auto& playback : PlaybacksOf(target)) playback->Kill();
}

void CompleteTweens(const QObject* target) {
    for (const auto& playback : PlaybacksOf(target)) playback->SeekEnd();
}

} // namespace Engine
