/*
 * Makes a single pass as the component wakes, if its flag is set by then; nothing below brings the
 * hidden items back.
 */
#include "client/ui/animation/skeleton_disabler.h"

#include "client/ui/animation/animation_runner.h"
#include "client/ui/animation/skeleton_handler.h"

namespace Client {

void SkeletonDisabler::Awake() {
    if (!_disabled) return;

    for (QQuickItem* character : _characters) {
        if (character) Engine::SetActive(character, false);
    }
    for (QQuickItem* skeleton : _skeletons) {
        if (!skeleton) continue;
        // Disabled separately from the object, so that activating the skeleton again does not by
        // itself enable its handler or runner.
        if (auto* handler = Engine::GetComponent<SkeletonHandler>(skeleton)) handler->SetEnabled(false);
        if (auto* runner = Engine::GetComponent<AnimationRunner>(skeleton)) runner->SetEnabled(false);
        Engine::SetActive(skeleton, false);
    }
    for (const auto& element : _uiElements) element->SetAlpha(0);
    for (const auto& text : _uiTexts) Engine::SetActive(text, false);
}

} // namespace Client
