/*
 * Switches the dialogue's click catchers between three settings and keeps a flag that tells the
 * house map to ignore its taps. Each setting writes all four catchers, so none is left over from
 * the setting before, whatever the order of calls.
 */
#include "client/story/dialogue/dialogue_input_blocking.h"

#include "client/story/board_visibility.h"
#include "client/story/dialogue/dialogue_stage.h"

namespace Client {

void DialogueInputBlocking::LimitInputsToDialog() {
    _useInputBlockingBackLayer = true;
    SetActive(_blockers.Fullscreen, true);
    SetActive(_blockers.Skip, true);
    SetActive(_blockers.LowerDialog, false);
    SetActive(_blockers.CompactDialog, false);
    SetCameraBlocked(true);
}

void DialogueInputBlocking::AllowInputToOtherParts(GameLogic::DialogMode mode) {
    // GenericDialog gets the lower area and the skip catcher; the other modes get the banner's
    // catcher alone.
    const bool generic = mode == GameLogic::DialogMode::GenericDialog;
    _useInputBlockingBackLayer = false;
    SetActive(_blockers.Fullscreen, false);
    SetActive(_blockers.LowerDialog, generic);
    SetActive(_blockers.Skip, generic);
    SetActive(_blockers.CompactDialog, !generic);
    SetCameraBlocked(false);
}

void DialogueInputBlocking::DisableInputBlocking(bool allowCamera) {
    _useInputBlockingBackLayer = false;
    for (const auto* blocker :
         {&_blockers.Fullscreen, &_blockers.LowerDialog, &_blockers.CompactDialog, &_blockers.Skip})
        SetActive(*blocker, false);
    // With false the camera stays as it was, while the flag and the catchers are released either
    // way.
    if (allowCamera) SetCameraBlocked(false);
}

void DialogueInputBlocking::SetActive(const Engine::Ref<ClickBlocker>& blocker, bool active) const {
    if (blocker) Engine::SetActive(blocker, active);
}

// The board holds the camera itself while it is shown.
void DialogueInputBlocking::SetCameraBlocked(bool blocked) const {
    IDialogueStage* stage = DialogueStage();
    // A request made while the camera is missing or a board is visible is dropped, not kept for
    // later.
    if (!stage || !stage->CameraReady() || AnyBoardIsVisible()) return;
    stage->SetCameraInputBlocked(blocked);
}

} // namespace Client
