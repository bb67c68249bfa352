#include "client/map/characters/speech_bubble_follower.h"

#include <algorithm>

#include "engine/tween/item_tweens.h"

namespace Client {

using namespace Engine;

void SpeechBubbleFollower::SetTarget(QQuickItem* target, Vector2 topLeft, Vector2 bottomRight) {
    _transformToFollow = target;

    const Vector2 offset = WorldPosition(_bubbleExtents) - WorldPosition(Object());
    const float localX = LocalPosition(_bubbleExtents).x();
    // The world size of one local unit. Extents that stand right above the pivot say nothing of it, and dividing by
    // their x would make every limit not-a-number; the bubble's own scale tells the same.
    const float scale = localX != 0 ? offset.x() / localX : WorldScale(Object()).x();

    const Rect extents = LocalRect(_bubbleExtents);
    const Vector2 min = extents.Min();
    const Vector2 max = extents.Max();
    _topLeftBoundary = {topLeft.x() - (offset.x() + scale * min.x()), topLeft.y() + scale * min.y() - offset.y()};
    _bottomRightBoundary = {bottomRight.x() - scale * max.x() - offset.x(),
                            bottomRight.y() + scale * max.y() - offset.y()};
}

void SpeechBubbleFollower::LateUpdate() {
    if (!_isRunning || !_transformToFollow) return;

    // Clamped by hand: the limits of a bubble wider than its room cross, and std::clamp forbids that.
    const auto clamp = [](float value, float low, float high) {
        return value < low ? low : value > high ? high : value;
    };
    const Vector2 target = WorldPosition(_transformToFollow);
    const Vector2 position{clamp(target.x(), _topLeftBoundary.x(), _bottomRightBoundary.x()),
                           clamp(target.y(), _bottomRightBoundary.y(), _topLeftBoundary.y())};
    SetWorldPosition(Object(), position);

    const Vector2 arrowAt = LocalPosition(_arrow);
    SetLocalPosition(_arrow, {clamp(target.x() - position.x(), _arrowLimitXMin, _arrowLimitXMax), arrowAt.y()});
}

void SpeechBubbleFollower::TransitionIn() {
    _tween.Kill();
    SetLocalScale(Object(), 0);
    _tween = TweenLocalScale(Object(), 1, _speechBubbleAppearTweenOptions).SetOwner(this);
}

void SpeechBubbleFollower::TransitionOut(std::function<void()> callback) {
    _tween.Kill();
    _transitionOutCallback = std::move(callback);
    _tween = TweenLocalScale(Object(), 0, _speechBubbleDisappearTweenOptions).SetOwner(this).OnComplete([this] {
        if (const auto done = std::exchange(_transitionOutCallback, nullptr)) done();
    });
}

} // namespace Client
