/*
 * Converts between Qt's item coordinates, with y running down, and world coordinates, with y
 * running up from the canvas's bottom left corner. Upward and Downward flip the axis, and point
 * conversions go through ItemToWorld and WorldToItem. Position setters end in the anchored
 * position kept by the item's SceneObject. Scale is the product of Qt's own scale and an optional
 * Stretch, and rotation is Qt's with the sign turned.
 */
#include "engine/scene/geometry.h"

#include <QMatrix4x4>

#include "engine/app/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Scales the two axes differently, which `QQuickItem::scale` cannot.
class Stretch : public QQuickTransform {
public:
    // The item is the transform's QObject parent and so deletes it with itself.
    explicit Stretch(QQuickItem& item) : QQuickTransform(&item), _item(item) {
        appendToItem(&item);
        // A new size moves the transform origin that applyTo reads, so the matrix has to be worked
        // out again.
        connect(&item, &QQuickItem::widthChanged, this, &Stretch::update);
        connect(&item, &QQuickItem::heightChanged, this, &Stretch::update);
    }

    Vector2 Factors() const { return _factors; }

    void SetFactors(Vector2 factors) {
        // The exchange returns the old factors, so setting the same ones again causes no update.
        if (std::exchange(_factors, factors) != factors) update();
    }

    void applyTo(QMatrix4x4* matrix) const override {
        // Qt applies this after the item's rotation, but the axes meant are the item's own.
        const QVector3D pivot(_item.transformOriginPoint());
        const auto angle = static_cast<float>(_item.rotation());
        // The last call acts on a point first: the pivot moves to the origin, the rotation is
        // undone, the item's own axes are scaled, then the rotation and the pivot are put back.
        matrix->translate(pivot);
        matrix->rotate(angle, 0, 0, 1);
        matrix->scale(_factors.x(), _factors.y());
        matrix->rotate(-angle, 0, 0, 1);
        matrix->translate(-pivot);
    }

private:
    QQuickItem& _item;
    Vector2 _factors{1, 1};
};

namespace {

Vector2 Upward(QPointF offset) {
    return Vector2(offset.x(), -offset.y());
}

QPointF Downward(Vector2 offset) {
    return {offset.x(), -offset.y()};
}

QPointF ScreenOrigin() {
    return {0, Screen::Canvas()->height()};
}

QPointF ParentPivot(const QQuickItem& item) {
    return item.parentItem() ? item.parentItem()->transformOriginPoint() : QPointF();
}

// Takes where the pivot should lie in the parent's coordinates and turns it into an offset from
// the anchor point, which is what the record stores.
void PlacePivot(QQuickItem& item, QPointF inParent) {
    SceneObject& record = SceneObject::Of(item);
    record.SetAnchoredPosition(Upward(inParent - record.AnchorPoint()));
}

} // namespace

Rect Rect::FromCorners(Vector2 min, Vector2 max) {
    return {min.x(), min.y(), max.x() - min.x(), max.y() - min.y()};
}

Rect Rect::Around(Vector2 center, Vector2 size) {
    return {center.x() - size.x() / 2, center.y() - size.y() / 2, size.x(), size.y()};
}

bool Rect::Contains(Vector2 point) const {
    // The minimum edges belong to the rectangle and the maximum edges do not, so a point on the
    // border of two neighbours lies in one of them.
    return point.x() >= X && point.x() < X + Width && point.y() >= Y && point.y() < Y + Height;
}

bool Rect::Overlaps(const Rect& other) const {
    // Strict comparisons: rectangles that merely touch do not overlap.
    return other.Max().x() > X && other.X < Max().x() && other.Max().y() > Y && other.Y < Max().y();
}

Vector2 SizeOf(ObjectArg object) {
    return Vector2(object->width(), object->height());
}

void SetSize(ObjectArg object, Vector2 size) {
    // Qt keeps the top left corner when the size changes, which would shift the pivot. The
    // position is therefore read before the resize and set again after it.
    const Vector2 position = AnchoredPosition(object);
    object->setSize({size.x(), size.y()});
    SetAnchoredPosition(object, position);
}

Vector2 PivotOf(ObjectArg object) {
    // The origins are numbered row by row from the top left of a three by three grid.
    const auto [row, column] = std::div(object->transformOrigin(), 3);
    // Center is 4, row 1 and column 1, giving (0.5, 0.5). BottomRight is 8, row 2 and column 2,
    // giving (1, 0), because y counts from the bottom.
    return Vector2(column * 0.5f, 1 - row * 0.5f);
}

Rect LocalRect(ObjectArg object) {
    const Vector2 size = SizeOf(object);
    // A 200 by 100 object with a centred pivot starts at (-100, -50).
    const Vector2 min = -PivotOf(object) * size;
    return {min.x(), min.y(), size.x(), size.y()};
}

Vector2 LocalPosition(ObjectArg object) {
    // Measured from the parent's pivot to the object's own, not between top left corners.
    return Upward(object->position() + object->transformOriginPoint() - ParentPivot(*object));
}

void SetLocalPosition(ObjectArg object, Vector2 position) {
    PlacePivot(*object, ParentPivot(*object) + Downward(position));
}

Vector2 AnchoredPosition(ObjectArg object) {
    return SceneObject::Of(*object).AnchoredPosition();
}

void SetAnchoredPosition(ObjectArg object, Vector2 position) {
    SceneObject::Of(*object).SetAnchoredPosition(position);
}

Vector2 AnchorOf(ObjectArg object) {
    return SceneObject::Of(*object).Anchor();
}

void SetAnchor(ObjectArg object, Vector2 anchor) {
    SceneObject::Of(*object).SetAnchor(anchor);
}

Vector2 WorldPosition(ObjectArg object) {
    return LocalToWorld(object, {});
}

void SetWorldPosition(ObjectArg object, Vector2 position) {
    // An object without a parent stays where it is.
    if (QQuickItem* parent = object->parentItem()) PlacePivot(*object, WorldToItem(parent, position));
}

void FillParent(ObjectArg object) {
    SceneObject::Of(*object).FillParent();
}

Vector2 LocalScale(ObjectArg object) {
    const SceneObject* record = SceneObject::Find(*object);
    // Without a record or a Stretch the factors count as (1, 1), leaving Qt's scale alone.
    const Vector2 factors = record && record->UnevenScale ? record->UnevenScale->Factors() : Vector2(1, 1);
    return factors * static_cast<float>(object->scale());
}

void SetLocalScale(ObjectArg object, Vector2 scale) {
    // Equal axes need no Stretch; the other overload also resets one left from an earlier uneven
    // scale.
    if (scale.x() == scale.y()) return SetLocalScale(object, scale.x());

    Stretch*& stretch = SceneObject::Of(*object).UnevenScale;
    if (!stretch) stretch = new Stretch(*object);
    stretch->SetFactors(scale);
    // The Stretch now carries the whole scale. An older value left here would be multiplied in
    // again.
    object->setScale(1);
}

void SetLocalScale(ObjectArg object, float scale) {
    const SceneObject* record = SceneObject::Find(*object);
    if (record && record->UnevenScale) record->UnevenScale->SetFactors({1, 1});
    object->setScale(scale);
}

Vector2 WorldScale(ObjectArg object) {
    const QQuickItem* parent = ParentOf(object);
    // Multiplies axis by axis up the chain of parents; rotations in between are not taken into
    // account.
    return parent ? LocalScale(object) * WorldScale(parent) : LocalScale(object);
}

void SetWorldScale(ObjectArg object, Vector2 scale) {
    const QQuickItem* parent = ParentOf(object);
    const Vector2 inherited = parent ? WorldScale(parent) : Vector2(1, 1);
    Vector2 local = LocalScale(object);
    for (int axis : {0, 1}) {
        // With an inherited 0.5, a wanted 2 needs a local 4. Where the parents scale an axis to
        // zero no local value could reach the target, so that axis keeps its old one.
        if (!qFuzzyIsNull(inherited[axis])) local[axis] = scale[axis] / inherited[axis];
    }
    SetLocalScale(object, local);
}

float LocalRotation(ObjectArg object) {
    // Qt turns clockwise for positive degrees; here positive is counter-clockwise, in keeping with
    // y running up.
    return static_cast<float>(-object->rotation());
}

void SetLocalRotation(ObjectArg object, float degrees) {
    object->setRotation(-degrees);
}

float WorldRotation(ObjectArg object) {
    const QQuickItem* parent = ParentOf(object);
    return LocalRotation(object) + (parent ? WorldRotation(parent) : 0);
}

void SetWorldRotation(ObjectArg object, float degrees) {
    const QQuickItem* parent = ParentOf(object);
    SetLocalRotation(object, degrees - (parent ? WorldRotation(parent) : 0));
}

Vector2 LocalToWorld(ObjectArg object, Vector2 point) {
    return ItemToWorld(object, object->transformOriginPoint() + Downward(point));
}

Vector2 WorldToLocal(ObjectArg object, Vector2 point) {
    return Upward(WorldToItem(object, point) - object->transformOriginPoint());
}

Vector2 ItemToWorld(ObjectArg object, QPointF point) {
    // On a canvas 1080 high, the canvas point (100, 1000) is (100, -80) from the origin and
    // becomes (100, 80).
    return Upward(object->mapToItem(Screen::Canvas(), point) - ScreenOrigin());
}

QPointF WorldToItem(ObjectArg object, Vector2 point) {
    return object->mapFromItem(Screen::Canvas(), ScreenOrigin() + Downward(point));
}

std::array<Vector2, 4> WorldCorners(ObjectArg object) {
    const QRectF bounds({}, object->size());
    // These are the object's own corners, from its bottom left by way of the top left, so they
    // turn with it.
    return {ItemToWorld(object, bounds.bottomLeft()), ItemToWorld(object, bounds.topLeft()),
            ItemToWorld(object, bounds.topRight()), ItemToWorld(object, bounds.bottomRight())};
}

Rect WorldRect(ObjectArg object) {
    const QRectF bounds = object->mapRectToItem(Screen::Canvas(), QRectF({}, object->size()));
    // The mapped rectangle is the upright box around a rotated object. Flipping y makes its bottom
    // left the minimum and its top right the maximum.
    return Rect::FromCorners(Upward(bounds.bottomLeft() - ScreenOrigin()), Upward(bounds.topRight() - ScreenOrigin()));
}

bool ContainsWorldPoint(ObjectArg object, Vector2 point) {
    // An object scaled to zero has no way back from world to item coordinates, so this is tested
    // before the point is mapped.
    return object->itemTransform(nullptr, nullptr).isInvertible() && object->contains(WorldToItem(object, point));
}

bool LaysOutChildren(ObjectArg object) {
    // Asking by name is slow, and no row or column draws anything.
    if (object->flags().testFlag(QQuickItem::ItemHasContents)) return false;
    return object->inherits("QQuickBasePositioner") || object->inherits("QQuickLayout");
}

void UpdateLayout(ObjectArg object) {
    // Children first, because a row or a column takes its size from them.
    const QList<QQuickItem*> children = object->childItems();
    for (QQuickItem* child : children) {
        // A hidden child is skipped together with everything below it.
        if (child->isVisible()) UpdateLayout(child);
    }
    // Runs a pending layout now instead of before the next frame, so the caller can read the new
    // sizes at once.
    if (LaysOutChildren(object)) object->ensurePolished();
}

} // namespace Engine
