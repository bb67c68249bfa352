#include "client/map/ambient/butterfly.h"

#include "engine/tween/item_tweens.h"

namespace Client {

using namespace Engine;

void Butterfly::Start() {
    _skeleton = GetComponentInChildren<SkeletonHandler>(Object(), Search::All);
    _started = true;
    SelectNextTarget();
    Fly();
}

void Butterfly::OnEnable() {
    // A flight that was cut short by hiding the butterfly goes on where it was headed.
    if (_started && !_flight.IsActive()) Fly();
}

void Butterfly::SelectNextTarget() {
    if (_flightPath.empty()) return;

    _currentFlyTarget = LocalPosition(_flightPath[_pathIndex]);
    _pathIndex = (_pathIndex + 1) % static_cast<int>(_flightPath.size());
}

void Butterfly::Fly() {
    if (_flightPath.empty()) return;

    // The path's points are siblings of the butterfly, so that the flight moves with the map.
    _flight =
        TweenLocalPosition(Object(), _currentFlyTarget, LegSeconds).SetOwner(this).SetAmbient().OnComplete([this] {
            SelectNextTarget();
            Fly();
        });
    if (_skeleton) {
        _skeleton->ClearTrack(0);
        _skeleton->PlayAnimationContinuously(FlyingAnimation, 0);
    }
}

} // namespace Client
