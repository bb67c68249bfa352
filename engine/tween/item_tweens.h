// The usual tweens of scene objects, in the engine's y-up coordinates. The object is the tween's target.
#pragma once

#include "engine/scene/geometry.h"
#include "engine/tween/tween.h"

namespace Engine {

class Graphic;

Tween TweenLocalScale(ObjectArg object, Vector2 to, const Timing& timing);
Tween TweenLocalScale(ObjectArg object, float to, const Timing& timing);
Tween TweenLocalPosition(ObjectArg object, Vector2 to, const Timing& timing);
Tween TweenLocalX(ObjectArg object, float to, const Timing& timing);
Tween TweenLocalY(ObjectArg object, float to, const Timing& timing);
Tween TweenWorldPosition(ObjectArg object, Vector2 to, const Timing& timing);
Tween TweenLocalRotation(ObjectArg object, float toDegrees, const Timing& timing);

/// Fades the object with all its children.
Tween TweenOpacity(ObjectArg object, float to, const Timing& timing);
Tween TweenAlpha(Graphic* graphic, float to, const Timing& timing);
Tween TweenColor(Graphic* graphic, const QColor& to, const Timing& timing);

struct Punch {
    Vector2 Direction;
    int Vibration = 10;   // swings a second
    float Elasticity = 1; // how far the swings back pass the start, 0 to 1
    bool Snapping = false;
};

/// Pushes the object along the direction and lets it spring back to where it was.
Tween PunchLocalPosition(ObjectArg object, const Punch& punch, float seconds);
Tween PunchLocalScale(ObjectArg object, const Punch& punch, float seconds);

struct Shake {
    float Strength = 1;
    int Vibration = 10;    // swings a second
    float Randomness = 90; // how far, in degrees, a swing may stray from going straight back
    bool FadeOut = true;
};

Tween ShakeLocalPosition(ObjectArg object, const Shake& shake, float seconds);
Tween ShakeLocalScale(ObjectArg object, const Shake& shake, float seconds);

} // namespace Engine
