#include "client/app/pools/game_object_pool_manager.h"

#include "client/ui/animation/skeleton_handler.h"
#include "sdk/core/exceptions.h"

namespace Client {

using namespace Engine;

namespace {

using Pool = GenericObjectPool<ObjectPoolElement>;

ObjectPoolElement* CreateInstance(ElementPool& pool, Template* prototype, ObjectArg storage, const std::string& tag) {
    QQuickItem* copy = Instantiate(prototype, storage);
    if (copy->objectName().isEmpty()) SetName(copy, tag);

    auto* element = GetComponent<ObjectPoolElement>(copy);
    if (!element && GetComponent<SkeletonHandler>(copy)) element = AddComponent<SkeletonAwareObjectPoolElement>(copy);
    if (!element) element = AddComponent<ObjectPoolElement>(copy);
    element->Initialize(pool, storage);
    return element;
}

} // namespace

std::shared_ptr<ElementPool> GameObjectPoolManager::TryGetPool(std::string_view poolTag) const {
    const auto found = _objectPools.find(poolTag);
    return found == _objectPools.end() ? nullptr : found->second;
}

std::map<std::string, ObjectPoolStats> GameObjectPoolManager::Stats() const {
    std::map<std::string, ObjectPoolStats> stats;
    for (const auto& [tag, pool] : _objectPools) stats.emplace(tag, *pool->Stats());
    return stats;
}

void GameObjectPoolManager::OnEnable() {
    UseAsPoolStorage(this);

    decltype(_objectPools) pools;
    for (const auto& entry : _pools) {
        const std::string& tag = entry->_itemTag;
        if (pools.contains(tag)) throw Vantor::DuplicateKeyException("Two pools have the tag '" + tag + "'");

        const auto factory = [tag, prototype = entry->_prototype, storage = Ref(Object())](ElementPool& pool) {
            return CreateInstance(pool, prototype, storage, tag);
        };
        pools.emplace(tag, std::make_shared<Pool>(tag, factory, entry->_howManyAtStart));
    }
    _objectPools = std::move(pools);
}

void GameObjectPoolManager::OnDisable() {
    for (const auto& [tag, pool] : _objectPools) pool->Dispose();
    _objectPools.clear();
}

void ObjectPoolBehaviour::Awake() {
    UseAsPoolStorage(this);

    const auto construct = [prototype = _prototype, storage = Ref(Object())](ElementPool& pool) {
        auto* element = GetOrAddComponent<ObjectPoolElement>(Instantiate(prototype, &*storage));
        element->Initialize(pool, storage);
        return element;
    };
    _pool = std::make_shared<GenericObjectPool<ObjectPoolElement>>(NameOf(this), construct, _initialCapacity);
}

} // namespace Client
