/*
 * Moves the marker on every call, but sends the runner "Show" or "Hide" only when the flag flips,
 * so repeated calls during a drag restart no animation.
 */
#include "client/board/controller/target_indicator.h"

#include "client/ui/animation/animation_runner.h"

namespace Client {

using namespace Engine;

void TargetIndicator::ShowAt(Vector2 localPosition) {
    SetLocalPosition(this, localPosition);
    if (std::exchange(_showing, true)) return;

    SetAsLastSibling(this);
    RequireComponent<AnimationRunner>(this)->HandleManualEvent("Show");
}

void TargetIndicator::Hide() {
    if (std::exchange(_showing, false)) RequireComponent<AnimationRunner>(this)->HandleManualEvent("Hide");
}

} // namespace Client
