// One story character placed on the map, with what its animations are doing: it walks or fades in, stands, plays
// its finish-task animation once what it is playing has ended, and fades out.
#pragma once

#include <functional>
#include <optional>

#include "client/ui/animation/animation_runner.h"
#include "client/ui/animation/skeleton_handler.h"
#include "logic/player/decorations/map_character_event.h"

namespace Client {

class MapCharacterEvent {
public:
    /// The animations whose end completes a fade out.
    static constexpr std::array<const char*, 8> TransitionOutAnimations{
        "TransitionOutFastNE", "TransitionOutFastSE", "TransitionOutFastSW", "TransitionOutFastNW",
        "TransitionOutWalkNE", "TransitionOutWalkSE", "TransitionOutWalkSW", "TransitionOutWalkNW"};

    /// Makes the instance from the character's template, below `parent`.
    MapCharacterEvent(Engine::Template* characterTemplate, QQuickItem* parent);
    MapCharacterEvent(const MapCharacterEvent&) = delete;
    MapCharacterEvent& operator=(const MapCharacterEvent&) = delete;

    /// "TransitionInWalkNETurnSW" for a walk from the north-east that ends facing south-west, else such as
    /// "TransitionInFadeSE".
    static QString TransitionInEvent(GameLogic::MapCharacterDirection appearDirection,
                                     GameLogic::MapCharacterTransitionType appearType,
                                     GameLogic::MapCharacterDirection actDirection);

    void TransitionIn(GameLogic::MapCharacterDirection appearDirection,
                      GameLogic::MapCharacterTransitionType appearType, GameLogic::MapCharacterDirection actDirection);
    /// `callback` runs once, when the fade out has ended.
    void TransitionOut(std::function<void()> callback);
    /// Waits for a walk or a fade to end.
    void PlayFinishTask();
    /// Talks facing where it stands, until `StopTalking`; false while it walks or fades and cannot.
    bool Talk();
    /// Back to standing, unless something else has begun meanwhile.
    void StopTalking();
    bool IsTalking() const { return _isTalking; }

    void SetParent(QQuickItem* parent);
    void SetDrawOrder(int order);
    void ApplyScale(float scale);
    QQuickItem* GameObject() const { return _object; }
    void Remove();

    bool IsBlockingAnimation() const { return _isBlockingAnimation; }
    const std::optional<QString>& QueuedAnimation() const { return _queuedAnimation; }

private:
    void Send(const QString& event);
    void OnAnimationEnded(const Engine::TrackEntry& entry);

    Engine::Ref<QQuickItem> _object;
    Engine::Ref<AnimationRunner> _mapCharacterAnimationRunner;
    Engine::Ref<SkeletonHandler> _skeletonHandler;
    std::function<void()> _transitionOutCallback;
    GameLogic::MapCharacterDirection _lastMapCharacterDirection = GameLogic::MapCharacterDirection::Undefined;
    bool _isBlockingAnimation = false;
    bool _isTalking = false;
    std::optional<QString> _queuedAnimation;
};

} // namespace Client
