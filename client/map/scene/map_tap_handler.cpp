/*
 * Notes the camera's position at a press and, a frame after the release, passes the tap on if
 * nothing holds it back and the camera has hardly moved. Subclasses supply the conditions and the
 * effect.
 */
#include "client/map/scene/map_tap_handler.h"

#include "client/map/camera/map_camera.h"
#include "client/map/map_links.h"
#include "client/ui/popups/menu_controller.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;

namespace {

Vector2 CameraPosition() {
    const MapCamera* camera = MapCamera::Instance();
    // With no camera at either reading both positions are zero, and the movement test passes.
    return camera ? camera->GetCameraPosition() : Vector2();
}

bool MapInputHeldBack() {
    // A scene of the story, or a dialogue that holds the screen, leaves the map's objects deaf.
    if (StoryFromMap::HoldsTheMapsTaps()) return true;
    const MenuController* menus = MenuController::Instance();
    return menus && menus->IsInTransition();
}

} // namespace

void MapTapHandler::OnPointerDown(const PointerEvent&) {
    if (!TakesTaps()) return;
    _clickStartPos = CameraPosition();
    Pressed();
}

void MapTapHandler::OnPointerClick(const PointerEvent&) {
    if (!TakesTaps()) return;
    JudgeTapNextFrame();
}

void MapTapHandler::JudgeTapNextFrame() {
    StartRoutine(JudgeTap());
}

Routine MapTapHandler::JudgeTap() {
    co_await NextFrame();
    Settled();

    // `TakesTaps` is asked once more, since its answer may have changed in the frame since the
    // release.
    if (!TakesTaps() || HoldsTapBack() || MapInputHeldBack()) co_return;
    if (CameraPosition().distanceToPoint(_clickStartPos) > MaxCameraMoveForClick) {
        Vantor::CLog::Log("Move instead of click");
        co_return;
    }
    Tapped();
}

} // namespace Client
