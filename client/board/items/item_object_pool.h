// The manager's pool for one kind of item, handing out skeletons in that item's skin.
#pragma once

#include "client/app/pools/game_object_pool_manager.h"
#include "sdk/core/pointers.h"

namespace GameLogic {
struct ItemDefinition;
}

namespace Client {

class ItemObjectPool : public ElementPool {
public:
    ItemObjectPool(Vantor::Ptr<const GameLogic::ItemDefinition> itemDefinition, GameObjectPoolManager* sourcePool)
        : _itemDefinition(itemDefinition), _sourcePool(sourcePool) {}

    Vantor::Ptr<const GameLogic::ItemDefinition> Definition() const { return _itemDefinition; }
    /// Empty without a definition.
    std::string Tag() const;

    ObjectPoolElement* Get() override;
    void Return(ObjectPoolElement* instance) override;
    std::optional<ObjectPoolStats> Stats() const override;
    /// The manager owns the pool.
    void Dispose() override {}

private:
    Vantor::Ptr<const GameLogic::ItemDefinition> _itemDefinition;
    Engine::Ref<GameObjectPoolManager> _sourcePool;
};

} // namespace Client
