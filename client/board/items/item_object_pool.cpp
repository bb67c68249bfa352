/*
 * Passes borrowing and returning on to the manager under the definition's pool tag. Items with the
 * same tag share one pool, so a skeleton may come back in another item's skin and is dressed anew
 * on each Get.
 */
#include "client/board/items/item_object_pool.h"

#include "client/app/pools/object_pool_extensions.h"
#include "client/board/items/item_art.h"
#include "client/ui/animation/skeleton_handler.h"
#include "logic/board/items/item_definition.h"

namespace Client {

std::string ItemObjectPool::Tag() const {
    return _itemDefinition ? _itemDefinition->PoolTag : std::string();
}

// Needs a definition, since the skin is read from it.
ObjectPoolElement* ItemObjectPool::Get() {
    auto* element = ObjectPoolExtensions::Get<ObjectPoolElement>(_sourcePool.Get(), Tag());
    Engine::RequireComponent<SkeletonHandler>(element)->ChangeSkin(ItemArt::SkinNameOf(*_itemDefinition));
    return element;
}

void ItemObjectPool::Return(ObjectPoolElement* instance) {
    ObjectPoolExtensions::ReturnToPool(_sourcePool.Get(), Tag(), instance ? instance->Object() : nullptr);
}

// Without a pool for the tag there are no stats.
std::optional<ObjectPoolStats> ItemObjectPool::Stats() const {
    const auto pool = _sourcePool->TryGetPool(Tag());
    return pool ? pool->Stats() : std::nullopt;
}

} // namespace Client
