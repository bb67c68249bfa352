// Runs one skeleton effect on one item view, from borrowing its object to giving it back.
#pragma once

#include <functional>
#include <memory>

#include "client/board/effects/item_effect.h"
#include "engine/scene/component.h"

namespace Engine {
struct TrackEntry;
}

namespace Client {

class AnimationRunner;
class SkeletonHandler;

enum class ItemEffectState { Inactive, Playing, Stopping };

/// Held by a shared pointer, since the usual completion callback makes its holder let go of it.
class ItemEffectHandler : public std::enable_shared_from_this<ItemEffectHandler> {
public:
    using Callback = std::function<void()>;

    void InstantiateEffect(ItemEffect itemEffect, Engine::ObjectArg parent);

    /// A start that the effect ignores, or that its runner cannot take, is dropped with its callback.
    void StartPlayback(bool removeAfterPlayback, Callback callAfterRemove, float startDelay);
    /// Lets a looping effect play its way out.
    void StopPlayback(Callback callAfterRemove);
    /// Ends the effect at once. No callback runs.
    void ResetAndReturnToPool();

    /// Poses the animation only when the whole percent changes.
    void SetAnimationToRelativePosition(QAnyStringView animationName, QAnyStringView trackName, float relativePosition);
    void DisableMix(QAnyStringView animation);
    void SetEmptyAnimations();
    void SetTimeScale(float timeScale);

    bool IsPlaying() const { return _state == ItemEffectState::Playing; }
    bool IsStopping() const { return _state == ItemEffectState::Stopping; }
    /// Null once the object is back in its pool.
    SkeletonHandler* Skeleton() const;

private:
    void JoinTheBeat();
    void Play(bool removeAfterPlayback);
    void ListenForCompletion();
    void CompleteAnimationEvent(const Engine::TrackEntry& entry);

    ItemEffect _itemEffect = ItemEffect::None;
    Engine::Ref<SkeletonHandler> _skeleton;
    Engine::Ref<AnimationRunner> _runner;
    Engine::RoutineHandle _delayedStart;
    Callback _callAfterRemove;
    ItemEffectState _state = ItemEffectState::Inactive;
    int _relativePos = -1;
};

} // namespace Client
