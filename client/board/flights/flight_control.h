// Flies one pooled picture from a point of the screen to another.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <functional>

#include "client/app/pools/object_pool_element.h"
#include "engine/tween/easing.h"
#include "logic/vocabulary.h"

namespace Client::Flights {
Q_NAMESPACE
QML_ELEMENT

enum class FlightMode {
    Jump,        // straight, swelling and shrinking
    GrowThenFly, // swells on the spot first
    Bezier,      // like Jump, along a random curve
    BezierFade,  // like Bezier, fading out
    Direct,
};
Q_ENUM_NS(FlightMode)

enum class RewardCategory {
    Unknown,
    Item,
    Coin,
    Diamond,
    Experience,
    Energy,
    EventProgress,
    EventCurrency,
    EventPoints
};
Q_ENUM_NS(RewardCategory)

} // namespace Client::Flights

namespace Client {

using Flights::FlightMode;
using Flights::RewardCategory;

/// Positions are in world coordinates. The callback may be empty; it runs once the picture has been given back.
class IFlightControl {
public:
    using Callback = std::function<void()>;

    virtual void Fly(const GameLogic::ItemDefinition& itemDefinition, Engine::Vector2 from, Engine::Vector2 to,
                     FlightMode flightMode, Callback callback) = 0;
    virtual void Fly(const GameLogic::ItemDefinition& itemDefinition, Engine::Vector2 from, Engine::Vector2 to,
                     float duration, Engine::Ease ease, FlightMode flightMode, Callback callback) = 0;
    virtual void Fly(std::shared_ptr<ElementPool> itemsPool, Engine::Vector2 from, Engine::Vector2 to,
                     FlightMode flightMode, Callback callback) = 0;

protected:
    ~IFlightControl() = default;
};

} // namespace Client
