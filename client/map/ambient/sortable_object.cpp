/*
 * Compares points with lines through an object's map position, where a greater y means further
 * behind.
 */
#include "client/map/ambient/sortable_object.h"

#include "client/map/ambient/map_position.h"
#include "engine/graphics/picture.h"
#include "engine/skeleton/skeleton.h"

namespace Client {

using namespace Engine;

namespace {

bool IsAboveLine(Vector2 point, Vector2 through, float slope) {
    // Compares where lines of this slope through both points cross x = 0: at slope 0.6, (10, 7)
    // against (0, 0) gives 1 > 0, so above.
    return point.y() - point.x() * slope > through.y() - through.x() * slope;
}

} // namespace

bool SortableObject::IsPointBehind(Vector2 point) const {
    return IsPointBehind(point, MapPosition(Object()), _slope, _increasing, _decreasing);
}

bool SortableObject::IsPointBehind(Vector2 point, Vector2 position, float slope, bool increasing, bool decreasing) {
    // With both flags the point must clear both lines, so only the V-shaped area above the
    // position counts.
    if (increasing && decreasing) return IsAboveLine(point, position, slope) && IsAboveLine(point, position, -slope);
    if (increasing) return IsAboveLine(point, position, slope);
    if (decreasing) return IsAboveLine(point, position, -slope);
    return point.y() > position.y();
}

Vector2 SortableObject::GetPointOnLine(Vector2 point, float slope, float t) {
    return {t, slope * t + (point.y() - point.x() * slope)};
}

void SortableObject::SetSortOrder(int order) {
    if (GetComponent<Picture>(Object()) || GetComponent<Skeleton>(Object())) Object()->setZ(order);
}

} // namespace Client
