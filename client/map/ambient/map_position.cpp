/*
 * Looks the camera up on each call, so positions taken before and after one appears may not be
 * comparable.
 */
#include "client/map/ambient/map_position.h"

#include "client/map/camera/map_camera.h"

namespace Client {

Engine::Vector2 MapPosition(Engine::ObjectArg object) {
    if (const MapCamera* camera = MapCamera::Instance()) return camera->MapPositionOf(object);
    return Engine::WorldPosition(object);
}

} // namespace Client
