#include "client/map/decorations/decoration_spot_clickable.h"

#include "client/map/camera/map_camera.h"
#include "client/story/dialogue_runner.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/sound/audio_player.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using Vantor::CLog;

namespace {

Vector2 CameraPosition() {
    const MapCamera* camera = MapCamera::Instance();
    return camera ? camera->GetCameraPosition() : Vector2();
}

} // namespace

void DecorationSpotClickable::OnPointerDown(const PointerEvent&) {
    _clickStartPos = CameraPosition();
}

void DecorationSpotClickable::OnPointerClick(const PointerEvent&) {
    StartRoutine(ClickNextFrame());
}

Routine DecorationSpotClickable::ClickNextFrame() {
    co_await NextFrame();

    const DialogueRunner* dialogues = DialogueRunner::Instance();
    if (!isClickable || (dialogues && dialogues->IsWorldInputBlocked())) co_return;
    if (MenuController::Instance()->IsInTransition()) co_return;
    if ((CameraPosition() - _clickStartPos).length() > MaxCameraMoveForClick) {
        CLog::Log("Move instead of click");
        co_return;
    }

    CLog::Log("Clicked decoration spot {0}", _slotNumber);
    if (MapCamera* camera = MapCamera::Instance()) camera->ScrollToDecorationSlot(_slotNumber, {});
    AudioExtensions::Click(SharedAudioPlayer());
    Q_EMIT clicked(_slotNumber - 1);
}

} // namespace Client
