/*
 * Works out where to scroll so that a target is centred or at the top of the view. Both position
 * functions measure in the scroll rect's own space, convert the distance to a share of the
 * scrollable length, and subtract it from the current position.
 */
#include "client/app/helpers/scroll_arithmetic.h"

namespace Client::EngineExtensions {

using namespace Engine;

Rect TransformBoundsTo(const QQuickItem* source, ObjectArg target) {
    if (!source) return {};

    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Starting inside out lets the first corner replace both bounds.
    Vector2 min(Infinity, Infinity);
    Vector2 max = -min;
    // Rotation or mirroring can make any corner the extreme one, so each is compared.
    for (const Vector2 worldCorner : WorldCorners(source)) {
        const Vector2 corner = WorldToLocal(target, worldCorner);
        min = {std::min(min.x(), corner.x()), std::min(min.y(), corner.y())};
        max = {std::max(max.x(), corner.x()), std::max(max.y(), corner.y())};
    }
    return Rect::FromCorners(min, max);
}

float NormalizeScrollDistance(const ScrollRect& scrollRect, int axis, float distance) {
    // Going through world coordinates leaves equal sizes a little apart.
    constexpr float SameLength = 0.01f;

    // Content of 1000 in a view of 400 hides 600, so a distance of 150 becomes 0.25. Nearly equal
    // lengths give 0, which avoids dividing by almost nothing.
    const float hidden = TransformBoundsTo(scrollRect.Content(), &scrollRect).Size()[axis] - SizeOf(&scrollRect)[axis];
    return std::abs(hidden) < SameLength ? 0 : distance / hidden;
}

float GetCenterPosNormalized(const ScrollRect& scrollRect, ObjectArg target) {
    // Positive when the target lies below the middle, which lowers the position: from 1, a share
    // of 0.25 leads to 0.75.
    const float distance = LocalRect(&scrollRect).Center().y() - TransformBoundsTo(target, &scrollRect).Center().y();
    const float position = scrollRect.VerticalNormalizedPosition() - NormalizeScrollDistance(scrollRect, 1, distance);
    // A target near either end can't be centred fully; the clamp stops at that end.
    return std::clamp(position, 0.0f, 1.0f);
}

void ScrollToCenter(ScrollRect& scrollRect, ObjectArg target) {
    scrollRect.SetVerticalNormalizedPosition(GetCenterPosNormalized(scrollRect, target));
}

float GetTopPosNormalized(const ScrollRect& scrollRect, ObjectArg target) {
    const float distance = LocalRect(&scrollRect).Max().y() - TransformBoundsTo(target, &scrollRect).Max().y();
    const float position = scrollRect.VerticalNormalizedPosition() - NormalizeScrollDistance(scrollRect, 1, distance);
    return std::clamp(position, 0.0f, 1.0f);
}

} // namespace Client::EngineExtensions
