/*
 * Raises `clicked` only while the button is interactable, and `interactableChanged` only when the
 * value really differs.
 */
#include "engine/controls/button.h"

namespace Engine {

void Button::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) Q_EMIT interactableChanged();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (_interactable) Q_EMIT clicked();
}

} // namespace Engine
