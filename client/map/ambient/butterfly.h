// A butterfly that flies round a closed path on the map for ever, eight seconds a leg.
#pragma once

#include "client/ui/animation/skeleton_handler.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Client {

enum class ButterflyState { Idle = 0, Flying = 1, Land = 2 };

class Butterfly : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCES(QQuickItem, flightPath)

public:
    static constexpr float LegSeconds = 8;
    static constexpr const char* FlyingAnimation = "flying";

    int PathIndex() const { return _pathIndex; }
    Engine::Vector2 CurrentFlyTarget() const { return _currentFlyTarget; }

protected:
    void Start() override;
    void OnDisable() override { _flight.Kill(); }
    void OnEnable() override;

private:
    void SelectNextTarget();
    void Fly();

    Engine::Ref<SkeletonHandler> _skeleton;
    int _pathIndex = 0;
    Engine::Vector2 _currentFlyTarget;
    Engine::Tween _flight;
    bool _started = false;
};

} // namespace Client
