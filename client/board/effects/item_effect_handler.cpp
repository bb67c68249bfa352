/*
 * Drives one pooled effect object through the states Inactive, Playing and Stopping.
 * `InstantiateEffect` has to come first, as it borrows the object and finds its skeleton and
 * runner. `StartPlayback` sends the play command, at once or after a delay, and `StopPlayback`
 * sends the stop command and waits for the closing animation. When an awaited animation ends, the
 * stored callback runs and the object goes back to its pool. The delay and the completion event
 * hold the handler weakly, so neither keeps it alive.
 */
#include "client/board/effects/item_effect_handler.h"

#include <cmath>

#include "client/app/pools/object_pool_extensions.h"
#include "client/ui/animation/animation_runner.h"
#include "client/ui/animation/skeleton_handler.h"
#include "engine/frame/guard.h"

namespace Client {

using namespace Engine;

namespace {

constexpr QStringView PlayCommand = u"Play";
constexpr QStringView StopCommand = u"Stop";
/// The name of both a track and the animation that loops on it.
constexpr QStringView Pulse = u"Pulse";

} // namespace

void ItemEffectHandler::InstantiateEffect(ItemEffect itemEffect, ObjectArg parent) {
    const ItemEffectDefinition& definition = ItemEffectDefinitions::Of(itemEffect);
    QQuickItem* object =
        ObjectPoolExtensions::GetFromPool(GameObjectPoolManager::Instance(), definition.effectTag, parent);
    if (!definition.isFront) SetAsFirstSibling(object);

    _itemEffect = itemEffect;
    _skeleton = RequireComponent<SkeletonHandler>(object);
    _runner = RequireComponent<AnimationRunner>(object);
    _runner->PlaybackDefaultForAllTracks();
    JoinTheBeat();
}

void ItemEffectHandler::StartPlayback(bool removeAfterPlayback, Callback callAfterRemove, float startDelay) {
    const bool isRestart = _state != ItemEffectState::Inactive;
    // While playing or stopping, an effect such as `Sell` drops a second start, whereas
    // `MergeHint`, whose behaviour is `Reset`, goes on and plays afresh.
    if (isRestart && ItemEffectDefinitions::Of(_itemEffect).repeatBehaviour == ItemEffectRepeatBehaviour::Ignore)
        return;
    if (!_runner || !_runner->CanHandleManualEvent(PlayCommand)) return;

    _delayedStart.Stop();
    _callAfterRemove = std::move(callAfterRemove);
    // A stop under way has left a listener that would give the object back in the middle of the
    // new run, and a start with removal is about to register its own. In both cases the old one
    // has to go first.
    if (isRestart && (removeAfterPlayback || IsStopping())) _skeleton->DeregisterCompleteEvent(_skeleton);

    if (startDelay > 0) {
        _delayedStart = _skeleton->CallAfter(startDelay, [self = weak_from_this(), removeAfterPlayback] {
            if (const auto handler = self.lock()) handler->Play(removeAfterPlayback);
        });
    } else {
        Play(removeAfterPlayback);
    }
    // Counts as playing from here on, even while the delay still runs, so another start during the
    // wait is treated as a restart.
    _state = ItemEffectState::Playing;
}

void ItemEffectHandler::StopPlayback(Callback callAfterRemove) {
    _delayedStart.Stop();
    if (!_runner || !_runner->CanHandleManualEvent(StopCommand)) return;

    _callAfterRemove = std::move(callAfterRemove);
    _runner->HandleManualEvent(StopCommand);
    ListenForCompletion();
    _state = ItemEffectState::Stopping;
}

void ItemEffectHandler::ResetAndReturnToPool() {
    _delayedStart.Stop();
    _state = ItemEffectState::Inactive;
    _runner = nullptr;
    const ItemEffect effect = std::exchange(_itemEffect, ItemEffect::None);
    // The members are emptied before the object goes back, so a second call finds no skeleton and
    // cannot return the same object twice.
    SkeletonHandler* skeleton = std::exchange(_skeleton, nullptr);
    if (!skeleton) return;

    skeleton->DeregisterCompleteEvent(skeleton);
    skeleton->SetEmptyAnimations();
    ObjectPoolExtensions::ReturnToPool(GameObjectPoolManager::Instance(), ItemEffectDefinitions::Of(effect).effectTag,
                                       skeleton->Object());
}

void ItemEffectHandler::SetAnimationToRelativePosition(QAnyStringView animationName, QAnyStringView trackName,
                                                       float relativePosition) {
    // A wait of no length has a progress of 0/0.
    if (!std::isfinite(relativePosition)) relativePosition = 1;

    const int percent = static_cast<int>(relativePosition * 100);
    // Progress of 0.734 and 0.739 both give 73 percent, so the second call poses nothing; 0.741
    // gives 74 and does.
    if (std::exchange(_relativePos, percent) == percent) return;
    _runner->SetAnimationToRelativePosition(animationName, trackName, relativePosition);
}

void ItemEffectHandler::DisableMix(QAnyStringView animation) {
    _runner->SetMix(animation, animation, 0);
}

void ItemEffectHandler::SetEmptyAnimations() {
    if (_skeleton) _skeleton->SetEmptyAnimations();
}

void ItemEffectHandler::SetTimeScale(float timeScale) {
    _skeleton->SetTimeScale(timeScale);
}

SkeletonHandler* ItemEffectHandler::Skeleton() const {
    return _skeleton;
}

// All pulses move and rest together, whenever they began, so that most frames of an untouched board draw nothing.
void ItemEffectHandler::JoinTheBeat() {
    const double period = _skeleton->GetDurationOfAnimation(Pulse);
    // Without a pulse of some length there is no beat to join, and the remainder below needs a
    // period above zero.
    if (period <= 0) return;

    // The phase depends on the clock alone. With a period of 2 seconds, an effect begun at 7.5
    // enters at 1.5; at 8.5 it has come round to 0.5, which is just where one begun at that moment
    // enters.
    const auto phase = static_cast<float>(std::fmod(Time::Now(), period));
    _skeleton->JumpToTime(_runner->GetTrackNumberWithName(Pulse), phase, true, false);
}

void ItemEffectHandler::Play(bool removeAfterPlayback) {
    _runner->HandleManualEvent(PlayCommand);
    if (removeAfterPlayback) ListenForCompletion();
}

void ItemEffectHandler::ListenForCompletion() {
    _skeleton->RegisterForCompleteEvent(_skeleton, [self = weak_from_this()](const TrackEntry& entry) {
        // The locked pointer keeps the handler alive through the callback, which may make its last
        // owner let go, so that the reset after the callback still has a handler to work on.
        if (const auto handler = self.lock()) handler->CompleteAnimationEvent(entry);
    });
}

void ItemEffectHandler::CompleteAnimationEvent(const TrackEntry& entry) {
    // A looping animation reports completion too, at the end of a round, and that must not end the
    // effect.
    if (entry.Loop) return;

    if (const Callback callback = std::exchange(_callAfterRemove, nullptr)) Guarded(callback);
    ResetAndReturnToPool();
}

} // namespace Client
