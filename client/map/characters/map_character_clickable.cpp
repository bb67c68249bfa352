#include "client/map/characters/map_character_clickable.h"

#include "client/map/camera/map_camera.h"
#include "client/map/characters/map_character_controller.h"
#include "client/story/dialogue_runner.h"
#include "client/ui/popups/menu_controller.h"

namespace Client {

using namespace Engine;

namespace {

Vector2 CameraPosition() {
    const MapCamera* camera = MapCamera::Instance();
    return camera ? camera->GetCameraPosition() : Vector2();
}

} // namespace

void MapCharacterClickable::OnPointerDown(const PointerEvent&) {
    _clickStartPos = CameraPosition();
}

void MapCharacterClickable::OnPointerClick(const PointerEvent&) {
    StartRoutine(ClickNextFrame());
}

// A frame later, as a droplet does, so that a camera still coasting from a pan shows that it was one.
Routine MapCharacterClickable::ClickNextFrame() {
    co_await NextFrame();

    const DialogueRunner* dialogues = DialogueRunner::Instance();
    if (dialogues && dialogues->IsWorldInputBlocked()) co_return;
    MenuController* menus = MenuController::Instance();
    if (menus && (menus->IsInTransition() || menus->HasMenuOpen())) co_return;
    if ((CameraPosition() - _clickStartPos).length() > MaxCameraMoveForClick) co_return;

    if (MapCharacterController* characters = MapCharacterController::Singleton())
        characters->CharacterTapped(_character);
}

} // namespace Client
