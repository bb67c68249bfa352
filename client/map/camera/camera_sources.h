// Where the camera learns the positions that it scrolls to but does not own: the named camera targets (the position
// finder implements it) and the decoration slots with their droplets (the decoration controller implements it). The
// camera finds either in its scene; positions are in the map's world (see `MapCamera`).
#pragma once

#include "engine/scene/geometry.h"
#include "logic/player/story/camera_targets.h"

namespace Client {

class ICameraTargets {
public:
    /// The origin for a name that the map does not have.
    virtual Engine::Vector2 GetCameraTargetPosition(GameLogic::CameraTargetName target) const = 0;

protected:
    ~ICameraTargets() = default;
};

class IDecorationSlotPositions {
public:
    /// `slot` counts from 1, as the scene does.
    virtual Engine::Vector2 GetSlotWorldPosition(int slot) const = 0;
    /// The droplet nearest to `from`, of every slot or only of those that hold a decoration.
    virtual Engine::Vector2 GetClosestDropletPosition(Engine::Vector2 from, bool onlySlotsWithDecoration) const = 0;

protected:
    ~IDecorationSlotPositions() = default;
};

} // namespace Client
