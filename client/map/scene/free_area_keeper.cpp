/*
 * Gathers in each late frame what the label's placement depends on, and places the label again
 * only when that differs from the last time. The placement is worked out on the screen by `Place`,
 * which sees nothing but rectangles, and the result is turned back into the parent's coordinates.
 * Each placement starts from the home position noted in `Start`, not from where the label last
 * stood, so shifts do not add up.
 */
#include "client/map/scene/free_area_keeper.h"

#include <algorithm>
#include <cmath>

#include "client/map/hotspots/hotspot_controller.h"
#include "engine/app/screen.h"

namespace Client {

using namespace Engine;

namespace {

// Far less than a pixel: the label is only moved again when the camera has moved it.
constexpr float Unmoved = 1e-4f;
// What a label keeps between itself and a marker that it slides out from under, on the screen.
constexpr float MarkerGap = 4;

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min(std::max(a.X, b.X), std::max(a.Y, b.Y));
    const Vector2 max(std::min(a.Max().x(), b.Max().x()), std::min(a.Max().y(), b.Max().y()));
    return Rect::FromCorners(min, max);
}

/// How far a span must move to lie within a room that is at least as long.
float ShiftInto(float start, float length, float roomStart, float roomLength) {
    // A span from 5 to 15 in a room from 0 to 12 gives -3, and one that starts at -2 gives 2.
    if (start < roomStart) return roomStart - start;
    const float over = start + length - (roomStart + roomLength);
    return over > 0 ? -over : 0;
}

} // namespace

FreeAreaKeeper::Placement FreeAreaKeeper::Place(const Rect& label, Vector2 pivot, const Rect& place, const Rect& free,
                                                const std::vector<Rect>& markers) {
    const Rect room = Intersection(place, free);
    // The default result is a hidden label. The test of the label's size also guards the divisions
    // below.
    if (room.Width <= 0 || room.Height <= 0 || label.Width <= 0 || label.Height <= 0) return {};

    // The scale comes from the whole free part, not from the room: a label 200 wide in a free part
    // 100 wide is halved, and then hidden if the room is clearly narrower than 100.
    const float scale = std::min({1.f, free.Width / label.Width, free.Height / label.Height});
    const Vector2 size = label.Size() * scale;
    if (size.x() > room.Width + Unmoved || size.y() > room.Height + Unmoved) return {};

    // Shrinking about the pivot moves the lower corner by the pivot's share of the lost size: from
    // 200 to 100 wide with a pivot of 0.5, the left edge moves in by 50.
    const Vector2 min = label.Min() + pivot * (label.Size() - size);
    const Vector2 shift(ShiftInto(min.x(), size.x(), room.X, room.Width),
                        ShiftInto(min.y(), size.y(), room.Y, room.Height));
    const auto covered = [&](Vector2 by) {
        const Rect at{min.x() + by.x(), min.y() + by.y(), size.x(), size.y()};
        return std::ranges::any_of(markers, [&at](const Rect& marker) { return marker.Overlaps(at); });
    };
    if (!covered(shift)) return {true, shift, scale};

    // Beside the markers or against the room's sides, within the room: the nearest such spot that no marker covers.
    std::vector<float> xs{shift.x(), room.X - min.x(), room.Max().x() - size.x() - min.x()};
    std::vector<float> ys{shift.y(), room.Y - min.y(), room.Max().y() - size.y() - min.y()};
    for (const Rect& marker : markers) {
        // The candidates are shifts, not positions, hence the subtraction of `min`. The first ends
        // the label a gap before the marker, the second starts it a gap after.
        xs.insert(xs.end(), {marker.X - MarkerGap - size.x() - min.x(), marker.Max().x() + MarkerGap - min.x()});
        ys.insert(ys.end(), {marker.Y - MarkerGap - size.y() - min.y(), marker.Max().y() + MarkerGap - min.y()});
    }
    std::optional<Vector2> nearest;
    for (const float x : xs) {
        for (const float y : ys) {
            const Vector2 by(x, y);
            // The tolerance keeps a spot flush against the room's side, which rounding may put
            // slightly outside.
            const bool inRoom = min.x() + x >= room.X - Unmoved && min.y() + y >= room.Y - Unmoved &&
                                min.x() + x + size.x() <= room.Max().x() + Unmoved &&
                                min.y() + y + size.y() <= room.Max().y() + Unmoved;
            if (!inRoom || covered(by)) continue;
            // Distance is measured from the shift that the room alone asks for, and on a tie the
            // earlier candidate stays.
            if (!nearest || (by - shift).length() < (*nearest - shift).length()) nearest = by;
        }
    }
    // With no uncovered spot the label still shows, partly or wholly under a marker.
    return {true, nearest.value_or(shift), scale};
}

void FreeAreaKeeper::Start() {
    _home = LocalPosition(Object());
}

void FreeAreaKeeper::LateUpdate() {
    QQuickItem* label = Object();
    QQuickItem* parent = label->parentItem();
    if (!parent) return;

    // The map rests far more often than it moves.
    Inputs inputs = ReadInputs(*parent);
    // The stored inputs hold the label as the last placement left it, so a change made to it from
    // elsewhere also brings a new placement.
    if (_placedFor && *_placedFor == inputs) return;
    PlaceLabel(*label, *parent, inputs.Markers);
    // The placement moves, scales and fades the label itself, and nothing else that it reads.
    inputs.LabelPosition = label->position();
    inputs.LabelScale = label->scale();
    inputs.LabelOpacity = label->opacity();
    _placedFor = std::move(inputs);
}

FreeAreaKeeper::Inputs FreeAreaKeeper::ReadInputs(const QQuickItem& parent) const {
    const QQuickItem* label = Object();
    QQuickItem* canvas = Screen::Canvas();
    // The transform to the canvas takes in the items between, so a pan or zoom of any of them
    // shows up as a change of this one value.
    Inputs inputs{.Parent = parent.itemTransform(canvas, nullptr),
                  .ParentSize = parent.size(),
                  .LabelSize = label->size(),
                  .LabelOrigin = label->transformOrigin(),
                  .LabelPosition = label->position(),
                  .LabelScale = label->scale(),
                  .LabelOpacity = label->opacity(),
                  .CanvasHeight = canvas->height(),
                  .Place = _place};
    if (const HotspotController* hotspots = HotspotController::Instance())
        inputs.Markers = hotspots->ShownMarkerAreas();
    if (_freeArea) {
        inputs.Free = _freeArea->itemTransform(canvas, nullptr);
        inputs.FreeSize = _freeArea->size();
    }
    return inputs;
}

void FreeAreaKeeper::PlaceLabel(QQuickItem& label, const QQuickItem& parent, const std::vector<Rect>& markers) {
    ++_placements;
    const Vector2 pivot = PivotOf(&label);
    // The parent's scale counts here but not the label's own, which the last placement may have
    // changed; `Place` works out the shrinking anew from the full size.
    const Vector2 size = SizeOf(&label) * WorldScale(&parent);
    const Vector2 home = LocalToWorld(&parent, _home);
    // Home is where the pivot lies: at x 300, with a width of 100 and a pivot of 0.5, the
    // rectangle starts at 250.
    const Rect natural{home.x() - pivot.x() * size.x(), home.y() - pivot.y() * size.y(), size.x(), size.y()};

    Placement placement{.Shown = true};
    if (_freeArea) {
        const Rect free = WorldRect(_freeArea);
        // The place's top left need not have the smaller coordinates in the world, so the corners
        // are sorted below.
        const Vector2 corner = ItemToWorld(&parent, _place.topLeft());
        const Vector2 oppositeCorner = ItemToWorld(&parent, _place.bottomRight());
        const Rect place =
            _place.isEmpty()
                ? free
                : Rect::FromCorners(
                      {std::min(corner.x(), oppositeCorner.x()), std::min(corner.y(), oppositeCorner.y())},
                      {std::max(corner.x(), oppositeCorner.x()), std::max(corner.y(), oppositeCorner.y())});
        placement = Place(natural, pivot, place, free, markers);
    }

    const Vector2 local = WorldToLocal(&parent, home + placement.Shift);
    // The squared distance is compared, so a move counts from 0.01 of the parent's units.
    if ((LocalPosition(&label) - local).lengthSquared() > Unmoved) SetLocalPosition(&label, local);
    if (std::abs(LocalScale(&label).x() - placement.Scale) > Unmoved) SetLocalScale(&label, placement.Scale);
    // Faded rather than switched off, which would stop this component too.
    label.setOpacity(placement.Shown ? 1 : 0);
}

} // namespace Client
