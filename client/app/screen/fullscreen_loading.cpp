/*
 * Shows or hides the backdrop and the spinner together, and turns the spinner only while they are
 * shown.
 */
#include "client/app/screen/fullscreen_loading.h"

namespace Client {

using namespace Engine;

void FullscreenLoading::SetLoading(bool loading) {
    SetActive(_bg, loading);
    SetActive(_rotator, loading);
    _rotating = loading;
}

void FullscreenLoading::Update() {
    // Scaled by the frame time, so the speed does not depend on the frame rate: -300 over 0.02
    // seconds is -6 degrees.
    if (_rotating) SetLocalRotation(_rotator, LocalRotation(_rotator) + _zRotateSpeed * Time::Delta());
}

} // namespace Client
