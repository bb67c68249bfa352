#include "client/map/characters/speech_bubble_follower.h"

#include <algorithm>
#include <tuple>

#include "engine/tween/item_tweens.h"

namespace Client {

using namespace Engine;

namespace {

/// What the bubble leaves between itself and an area that it moves off.
constexpr float Gap = 8;
constexpr float Tolerance = 0.01f;
/// In bubble heights: a bubble held at the edge of its room may have to leave its speaker to uncover a marker.
constexpr float FarthestDodge = 2;
/// Below it the bubble has all but vanished, and says nothing of its size.
constexpr float MinimumScale = 0.05f;

} // namespace

void SpeechBubbleFollower::SetTarget(QQuickItem* target, Vector2 topLeft, Vector2 bottomRight) {
    _transformToFollow = target;
    std::tie(_topLeftBoundary, _bottomRightBoundary) = LimitsWithin(topLeft, bottomRight);
}

std::pair<Vector2, Vector2> SpeechBubbleFollower::LimitsWithin(Vector2 topLeft, Vector2 bottomRight) const {
    const Vector2 offset = WorldPosition(_bubbleExtents) - WorldPosition(Object());
    const float localX = LocalPosition(_bubbleExtents).x();
    // The world size of one local unit. Extents that stand right above the pivot say nothing of it, and dividing by
    // their x would make every limit not-a-number; the bubble's own scale tells the same.
    const float scale = localX != 0 ? offset.x() / localX : WorldScale(Object()).x();

    const Rect extents = LocalRect(_bubbleExtents);
    const Vector2 min = extents.Min();
    const Vector2 max = extents.Max();
    return {{topLeft.x() - (offset.x() + scale * min.x()), topLeft.y() + scale * min.y() - offset.y()},
            {bottomRight.x() - scale * max.x() - offset.x(), bottomRight.y() + scale * max.y() - offset.y()}};
}

Rect SpeechBubbleFollower::FollowedPointRoom(Vector2 topLeft, Vector2 bottomRight) const {
    const auto [low, high] = LimitsWithin(topLeft, bottomRight);
    const float scale = WorldScale(Object()).x();
    const Vector2 min(low.x() + scale * _arrowLimitXMin, high.y());
    const Vector2 max(high.x() + scale * _arrowLimitXMax, low.y());
    return {min.x(), min.y(), max.x() - min.x(), max.y() - min.y()};
}

std::optional<Vector2> SpeechBubbleFollower::Dodge(const Rect& bubble, const std::vector<Rect>& areas, Vector2 position,
                                                   Vector2 topLeft, Vector2 bottomRight, float farthest) {
    // A bubble nearer to an area than the gap seems to touch it, and to come from it: each area counts as that much
    // larger, all but the tolerance, so that a bubble moved the gap away is clear of it.
    std::vector<Rect> near;
    near.reserve(areas.size());
    const float reach = Gap - Tolerance;
    for (const Rect& area : areas)
        near.push_back({area.X - reach, area.Y - reach, area.Width + 2 * reach, area.Height + 2 * reach});
    const auto overlapsAny = [&near](const Rect& r) {
        return std::ranges::any_of(near, [&r](const Rect& area) { return area.Overlaps(r); });
    };
    if (!overlapsAny(bubble)) return std::nullopt;

    // Limits that cross leave the bubble no room to move along them.
    const auto within = [](float value, float moved, float low, float high) {
        return low <= high ? value >= low - Tolerance && value <= high + Tolerance : moved == 0;
    };
    std::vector<Vector2> moves;
    for (size_t i = 0; i < areas.size(); ++i) {
        const Rect& area = areas[i];
        if (!near[i].Overlaps(bubble)) continue;
        moves.emplace_back(0, area.Max().y() - bubble.Y + Gap);
        moves.emplace_back(0, area.Y - bubble.Max().y() - Gap);
        moves.emplace_back(area.X - bubble.Max().x() - Gap, 0);
        moves.emplace_back(area.Max().x() - bubble.X + Gap, 0);
    }
    std::ranges::stable_sort(moves, {}, [](Vector2 move) { return move.length(); });
    for (const Vector2 move : moves) {
        if (move.length() > farthest) break;
        const Vector2 to = position + move;
        if (!within(to.x(), move.x(), topLeft.x(), bottomRight.x()) ||
            !within(to.y(), move.y(), bottomRight.y(), topLeft.y()))
            continue;
        if (!overlapsAny({bubble.X + move.x(), bubble.Y + move.y(), bubble.Width, bubble.Height})) return move;
    }
    return std::nullopt;
}

std::optional<Vector2> SpeechBubbleFollower::DodgeAreas(Vector2 position) const {
    if (!_keepClearOf) return std::nullopt;
    // The bubble as it stands once grown, also while it grows or shrinks.
    const float scale = LocalScale(Object()).x();
    if (scale <= MinimumScale) return std::nullopt;
    const Rect shown = WorldRect(_bubbleExtents);
    const Rect bubble{position.x() + (shown.X - position.x()) / scale, position.y() + (shown.Y - position.y()) / scale,
                      shown.Width / scale, shown.Height / scale};
    return Dodge(bubble, _keepClearOf(), position, _topLeftBoundary, _bottomRightBoundary,
                 FarthestDodge * bubble.Height);
}

void SpeechBubbleFollower::LateUpdate() {
    if (!_isRunning || !_transformToFollow) return;

    // Clamped by hand: the limits of a bubble wider than its room cross, and std::clamp forbids that.
    const auto clamp = [](float value, float low, float high) {
        return value < low ? low : value > high ? high : value;
    };
    const Vector2 target = WorldPosition(_transformToFollow);
    Vector2 position{clamp(target.x(), _topLeftBoundary.x(), _bottomRightBoundary.x()),
                     clamp(target.y(), _bottomRightBoundary.y(), _topLeftBoundary.y())};
    SetWorldPosition(Object(), position);
    if (const std::optional<Vector2> away = DodgeAreas(position)) {
        position += *away;
        SetWorldPosition(Object(), position);
    }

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
