// The scene's `IFlightControl`: each flight takes a `FlyingReward` from the pools and runs it above everything else.
#pragma once

#include "client/app/singleton.h"
#include "client/board/flights/flight_control.h"

namespace Client {

// Used only by reference in this header, so the declaration is enough.
struct Flight;

// The duration and easing are defaults for flights whose caller names none; the tag decides which
// pool lends the container.
class FlightController : public SceneBoundSingleton<FlightController>, public IFlightControl {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_STRING(flyingItemTag, "FlyingReward")
    ENGINE_PROPERTY(float, flightDuration, 1)
    ENGINE_PROPERTY(QEasingCurve::Type, easeType, QEasingCurve::InOutCubic)
    ENGINE_REFERENCE(QQuickItem, flightParent)

public:
    void Fly(const GameLogic::ItemDefinition& itemDefinition, Engine::Vector2 from, Engine::Vector2 to,
             FlightMode flightMode, Callback callback) override;
    // The one overload that takes its timing from the caller.
    void Fly(const GameLogic::ItemDefinition& itemDefinition, Engine::Vector2 from, Engine::Vector2 to, float duration,
             Engine::Ease ease, FlightMode flightMode, Callback callback) override;
    void Fly(std::shared_ptr<ElementPool> itemsPool, Engine::Vector2 from, Engine::Vector2 to, FlightMode flightMode,
             Callback callback) override;

private:
    // The flight shares ownership of the pool and so keeps it alive until the picture has been
    // returned to it.
    void Launch(std::shared_ptr<ElementPool> pool, const Flight& flight, Callback callback);
};

} // namespace Client
