/*
 * Brings the three ways of asking for a flight together in `Launch`, filling in the scene's
 * duration and easing where the caller gives none. An item definition is first wrapped in an item
 * pool made for that flight. `Launch` then borrows a container, has its `FlyingReward` run the
 * flight, and returns the container on landing, before the caller's callback.
 */
#include "client/board/flights/flight_controller.h"

#include "client/app/pools/object_pool_extensions.h"
#include "client/board/flights/flying_reward.h"
#include "client/board/items/item_object_pool.h"

namespace Client {

using namespace Engine;
using GameLogic::ItemDefinition;

void FlightController::Fly(const ItemDefinition& itemDefinition, Vector2 from, Vector2 to, FlightMode flightMode,
                           Callback callback) {
    Fly(itemDefinition, from, to, _flightDuration, _easeType, flightMode, std::move(callback));
}

void FlightController::Fly(const ItemDefinition& itemDefinition, Vector2 from, Vector2 to, float duration, Ease ease,
                           FlightMode flightMode, Callback callback) {
    Launch(std::make_shared<ItemObjectPool>(&itemDefinition, GameObjectPoolManager::Instance()),
           {flightMode, from, to, duration, ease}, std::move(callback));
}

void FlightController::Fly(std::shared_ptr<ElementPool> itemsPool, Vector2 from, Vector2 to, FlightMode flightMode,
                           Callback callback) {
    Launch(std::move(itemsPool), {flightMode, from, to, _flightDuration, _easeType}, std::move(callback));
}

void FlightController::Launch(std::shared_ptr<ElementPool> pool, const Flight& flight, Callback callback) {
    QQuickItem* container =
        ObjectPoolExtensions::GetFromPool(GameObjectPoolManager::Instance(), _flyingItemTag, _flightParent);
    // The tag is copied, so the container goes back to the pool it came from even if the property
    // changes in mid-flight. The controller itself is not captured.
    const auto land = [container, tag = _flyingItemTag, callback = std::move(callback)] {
        ObjectPoolExtensions::ReturnToPool(GameObjectPoolManager::Instance(), tag, container);
        if (callback) callback();
    };
    RequireComponent<FlyingReward>(container)->Fly(flight, std::move(pool), land);
}

} // namespace Client
