// How views borrow pooled objects and give them back. Borrowing from a pool that does not exist throws; giving back
// never does.
#pragma once

#include <memory>
#include <utility>

#include "client/app/pools/game_object_pool_manager.h"

namespace GameLogic {
struct ItemDefinition;
}

namespace Client {

class RewardSprite;

/// A borrowed object, which goes back to its pool when the loan is disposed or destroyed.
class ILoanedGameObject {
public:
    virtual ~ILoanedGameObject() = default;

    /// Puts the object in the middle of `parent`, and returns it.
    virtual QQuickItem* AttachTo(Engine::ObjectArg parent) = 0;
    virtual void Dispose() = 0;
};

namespace ObjectPoolExtensions {

inline constexpr std::string_view SpritePoolTag = "RewardSprite";

QQuickItem* GetFromPool(const IPoolsManager* manager, std::string_view tag);
void ReturnToPool(const IPoolsManager* manager, std::string_view tag, QQuickItem* object);

/// Borrows an object and makes it the last child of `parent`, in its middle and unscaled.
QQuickItem* GetFromPool(const IPoolsManager* manager, std::string_view tag, Engine::ObjectArg parent);

/// Borrows an object and gives its component of class `T`.
template <class T>
T* Get(ElementPool& pool) {
    return Engine::RequireComponent<T>(pool.Get());
}

template <class T>
T* Get(const IPoolsManager* manager, std::string_view tag) {
    return Engine::RequireComponent<T>(GetFromPool(manager, tag));
}

/// Borrows the item's skeleton, in the skin of its level.
std::unique_ptr<ILoanedGameObject> Get(const IPoolsManager* manager, const GameLogic::ItemDefinition& item);

std::pair<std::unique_ptr<ILoanedGameObject>, RewardSprite*> GetSpriteContainer(const IPoolsManager* manager);

} // namespace ObjectPoolExtensions
} // namespace Client
