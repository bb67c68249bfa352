// Position, size, scale and rotation as the client counts them: y points up, angles are degrees counter-clockwise,
// and an object stands where its pivot is. The pivot is QML's `transformOrigin`, the centre by default. World and
// screen coordinates are the same: design units from the bottom left of the screen.
//
// This file and scene_object.h are the only places that convert to and from Qt's y-down coordinates.
#pragma once

#include <QPointF>
#include <QVector2D>
#include <array>

#include "engine/scene/ref.h"

namespace Engine {

using Vector2 = QVector2D;

/// `X` and `Y` are the bottom left corner.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max);
    static Rect Around(Vector2 center, Vector2 size);

    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Size() const { return {Width, Height}; }
    Vector2 Center() const { return Min() + Size() / 2; }
    bool Contains(Vector2 point) const;
    /// Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

Vector2 SizeOf(ObjectArg object);
/// Grows or shrinks the object around its pivot.
void SetSize(ObjectArg object, Vector2 size);
/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vector2 PivotOf(ObjectArg object);
/// The object's rectangle relative to its pivot.
Rect LocalRect(ObjectArg object);

// An object that is given a position keeps it when it or its parent changes size. The setters are for objects that
// nothing else places: Qt's `anchors` and layouts win over them.

/// The pivot relative to the parent's pivot.
Vector2 LocalPosition(ObjectArg object);
void SetLocalPosition(ObjectArg object, Vector2 position);
/// The pivot relative to the anchor, a point of the parent (its centre by default).
Vector2 AnchoredPosition(ObjectArg object);
void SetAnchoredPosition(ObjectArg object, Vector2 position);
/// From (0, 0) at the parent's bottom left to (1, 1) at its top right.
Vector2 AnchorOf(ObjectArg object);
void SetAnchor(ObjectArg object, Vector2 anchor);
Vector2 WorldPosition(ObjectArg object);
void SetWorldPosition(ObjectArg object, Vector2 position);
/// Keeps the object as large as its parent until it gets another one.
void FillParent(ObjectArg object);

Vector2 LocalScale(ObjectArg object);
void SetLocalScale(ObjectArg object, Vector2 scale);
void SetLocalScale(ObjectArg object, float scale);
/// The product of the scales down to the object.
Vector2 WorldScale(ObjectArg object);
/// An axis along which the parents have no extent is left as it is.
void SetWorldScale(ObjectArg object, Vector2 scale);

float LocalRotation(ObjectArg object);
void SetLocalRotation(ObjectArg object, float degrees);
float WorldRotation(ObjectArg object);
void SetWorldRotation(ObjectArg object, float degrees);

/// Between world coordinates and coordinates relative to the object's pivot.
Vector2 LocalToWorld(ObjectArg object, Vector2 point);
Vector2 WorldToLocal(ObjectArg object, Vector2 point);
/// Between world coordinates and the item's own Qt coordinates, for calls into Qt.
Vector2 ItemToWorld(ObjectArg object, QPointF point);
QPointF WorldToItem(ObjectArg object, Vector2 point);

/// Bottom left, top left, top right, bottom right.
std::array<Vector2, 4> WorldCorners(ObjectArg object);
/// The upright box around the corners.
Rect WorldRect(ObjectArg object);
bool ContainsWorldPoint(ObjectArg object, Vector2 point);

/// True for Qt's rows, columns, grids, flows and layouts.
bool LaysOutChildren(ObjectArg object);
/// Does at once the layout that Qt would do before it next draws, for the object and what is active below it.
void UpdateLayout(ObjectArg object);

} // namespace Engine
