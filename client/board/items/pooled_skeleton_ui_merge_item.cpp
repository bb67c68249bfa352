/*
 * Borrows a skeleton from the pool of the item's tag, and gives it back on DisposeSkeleton, which
 * disabling the component also calls.
 */
#include "client/board/items/pooled_skeleton_ui_merge_item.h"

#include "client/app/pools/object_pool_extensions.h"
#include "logic/board/items/item_definition.h"

namespace Client {

void PooledSkeletonUiMergeItem::SetupSkeleton(const GameLogic::ItemDefinition& itemDefinition) {
    _itemDefinition = &itemDefinition;
    // Kept as a copy, so the skeleton goes back under the tag it was borrowed with.
    _poolTag = itemDefinition.PoolTag;
    _itemLevel = itemDefinition.LevelNumber;

    QQuickItem* object = ObjectPoolExtensions::GetFromPool(GameObjectPoolManager::Instance(), _poolTag, _visualParent);
    _skeletonHandler = Engine::RequireComponent<Client::SkeletonHandler>(object);
    _skeletonHandler->ChangeSkin(std::to_string(_itemLevel));
}

void PooledSkeletonUiMergeItem::DisposeSkeleton() {
    // The handler is cleared before the checks, so a second call, such as OnDisable after an
    // explicit disposal, returns nothing twice.
    const Client::SkeletonHandler* skeleton = std::exchange(_skeletonHandler, nullptr);
    const GameObjectPoolManager* manager = GameObjectPoolManager::Instance();
    // When the scene is taken down, the manager may have gone first.
    if (!skeleton || !manager || !manager->IsActiveAndEnabled()) return;

    ObjectPoolExtensions::ReturnToPool(manager, _poolTag, skeleton->Object());
}

} // namespace Client
