// The state of input that views ask about, and which objects the pointer can hit.
#pragma once

#include <vector>

#include "engine/input/pointer.h"

namespace Engine {

/// An object that handles pointer events is a hit target unless told otherwise. Any other can be made one, to block
/// what lies under it. In QML: `SceneObject.hitTarget`.
void SetHitTarget(ObjectArg object, bool hitTarget);
bool IsHitTarget(ObjectArg object);
/// Lets the pointer pass through the object and everything below it. In QML: `SceneObject.ignoresPointer`.
void SetIgnoresPointer(ObjectArg object, bool ignores);

namespace Input {

/// How far a press moves, in design units, before it is a drag.
constexpr float DragThreshold = 16;

/// True during the one frame after Escape was pressed.
bool BackKeyPressed();

/// While off, a finger is ignored if another is already down.
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

/// The pointers that are down, oldest first.
std::vector<PointerEvent> PressedPointers();

/// What the pointer hit when it went down, or null; spares a second search of the scene.
QQuickItem* HitAtPress(int pointerId);

/// The topmost hit target at a screen point, or null.
QQuickItem* HitTest(Vector2 point);

} // namespace Input
} // namespace Engine
