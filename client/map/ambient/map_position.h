// Where an object stands in the map's own world, in which distances on the estate are measured.
#pragma once

#include "engine/scene/geometry.h"

namespace Client {

/// Through the map camera; without one, the screen position stands in.
Engine::Vector2 MapPosition(Engine::ObjectArg object);

} // namespace Client
