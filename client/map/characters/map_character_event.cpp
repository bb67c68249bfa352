/*
 * Turns requests to appear, talk, finish a task or leave into named events for the animation
 * runner, each ending in the facing set by the last appearance. A transition in or out raises a
 * blocking flag, which the next animation end reported by the skeleton clears. While it is up,
 * talking is refused and a finish-task event waits in a single slot. The end of a fade out also
 * runs the caller's callback.
 */
#include "client/map/characters/map_character_event.h"

#include <algorithm>

#include "engine/skeleton/animation_tracks.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

QString TextOf(MapCharacterDirection direction) {
    switch (direction) {
        case MapCharacterDirection::NorthEast: return "NE";
        case MapCharacterDirection::SouthEast: return "SE";
        case MapCharacterDirection::SouthWest: return "SW";
        case MapCharacterDirection::NorthWest: return "NW";
        // An unset facing adds nothing: a talk before the first appearance sends plain "Talk".
        default: return {};
    }
}

QString TextOf(MapCharacterTransitionType type) {
    switch (type) {
        case MapCharacterTransitionType::Fade: return "Fade";
        case MapCharacterTransitionType::Walk: return "Walk";
        default: return {};
    }
}

} // namespace

MapCharacterEvent::MapCharacterEvent(Template* characterTemplate, QQuickItem* parent)
    : _object(Instantiate(characterTemplate, parent)) {
    _mapCharacterAnimationRunner = GetComponentInChildren<AnimationRunner>(_object, Search::All);
    _skeletonHandler = GetComponentInChildren<SkeletonHandler>(_object, Search::All);
    if (_skeletonHandler) {
        // The callback holds `this`, so the instance must stay at its address; the deleted copy
        // operations keep it there.
        _skeletonHandler->RegisterForEndEvent(_object, [this](const TrackEntry& entry) { OnAnimationEnded(entry); });
    }
}

QString MapCharacterEvent::TransitionInEvent(MapCharacterDirection appearDirection,
                                             MapCharacterTransitionType appearType,
                                             MapCharacterDirection actDirection) {
    // Only a walk that turns names both directions: north-east to north-east gives
    // "TransitionInWalkNE". A fade ignores the appear direction.
    if (appearType == MapCharacterTransitionType::Walk && appearDirection != actDirection) {
        return "TransitionIn" + TextOf(appearType) + TextOf(appearDirection) + "Turn" + TextOf(actDirection);
    }
    return "TransitionIn" + TextOf(appearType) + TextOf(actDirection);
}

void MapCharacterEvent::TransitionIn(MapCharacterDirection appearDirection, MapCharacterTransitionType appearType,
                                     MapCharacterDirection actDirection) {
    Send(TransitionInEvent(appearDirection, appearType, actDirection));
    _lastMapCharacterDirection = actDirection;
    _isTalking = false;
    _isBlockingAnimation = true;
    _queuedAnimation.reset();
}

void MapCharacterEvent::TransitionOut(std::function<void()> callback) {
    _transitionOutCallback = std::move(callback);
    // The states files answer the fade's event with the animations named "TransitionOutFast…".
    Send("TransitionOutFade" + TextOf(_lastMapCharacterDirection));
    _isBlockingAnimation = true;
    _isTalking = false;
    // Otherwise the end of the fade would start a finish-task animation on a character that is
    // leaving.
    _queuedAnimation.reset();
}

void MapCharacterEvent::PlayFinishTask() {
    const QString event = "FinishTask" + TextOf(_lastMapCharacterDirection);
    if (_isBlockingAnimation) {
        // Two calls during one transition play the animation once, as the second overwrites the
        // first.
        _queuedAnimation = event;
    } else {
        _isTalking = false;
        Send(event);
    }
}

bool MapCharacterEvent::Talk() {
    if (_isBlockingAnimation) return false;
    Send("Talk" + TextOf(_lastMapCharacterDirection));
    _isTalking = true;
    return true;
}

void MapCharacterEvent::StopTalking() {
    // The flag falls in either case, but an idle event sent now would cut into a running
    // transition.
    if (!std::exchange(_isTalking, false) || _isBlockingAnimation) return;
    Send("Idle" + TextOf(_lastMapCharacterDirection));
}

void MapCharacterEvent::OnAnimationEnded(const TrackEntry& entry) {
    if (_isBlockingAnimation) {
        if (const auto queued = std::exchange(_queuedAnimation, std::nullopt)) Send(*queued);
        _isBlockingAnimation = false;
    }

    const QString& ended = entry.Animation ? entry.Animation->Name : QString();
    const bool endsFade = std::ranges::any_of(TransitionOutAnimations, [&](const char* name) { return ended == name; });
    if (endsFade) {
        // Runs after the blocking flag is cleared, so a transition begun inside the callback keeps
        // its own flag. Emptying the member first lets the callback store a new one.
        if (const auto callback = std::exchange(_transitionOutCallback, nullptr)) callback();
    }
}

void MapCharacterEvent::Send(const QString& event) {
    if (_mapCharacterAnimationRunner) _mapCharacterAnimationRunner->HandleManualEvent(event);
}

void MapCharacterEvent::SetParent(QQuickItem* parent) {
    Engine::SetParent(_object, parent, Keep::Local);
    SetLocalPosition(_object, {});
}

void MapCharacterEvent::SetDrawOrder(int order) {
    // Without a skeleton the order is dropped, not kept for later.
    if (_skeletonHandler && _skeletonHandler->Skeleton()) _object->setZ(order);
}

void MapCharacterEvent::ApplyScale(float scale) {
    SetLocalScale(_object, scale);
}

void MapCharacterEvent::Remove() {
    // The object is gone after this, so no other method may follow.
    Engine::SetParent(_object, nullptr);
    DestroyObject(_object);
}

} // namespace Client
