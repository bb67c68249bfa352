/*
 * Builds pools whose factories copy a template into a storage item and tie each copy to its pool
 * through an ObjectPoolElement. The manager fills its map of pools by tag when enabled and empties
 * it when disabled, while ObjectPoolBehaviour makes one pool when it wakes.
 */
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

    // An element that the template brings along is kept. Otherwise a copy with a SkeletonHandler
    // gets the skeleton-aware kind, and the rest get the plain one.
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

void GameObjectPoolManager::AddPool(const std::string& tag, Template* prototype, int howManyAtStart,
                                    std::function<void(QQuickItem*)> prepare) {
    // Checked before the pool is built, since its constructor already makes the starting objects.
    if (_objectPools.contains(tag)) throw Vantor::DuplicateKeyException("Two pools have the tag '" + tag + "'");

    // The pool comes in as an argument because the factory first runs inside the pool's
    // constructor, before a shared pointer to it exists.
    const auto factory = [tag, prepare, prototype = Ref(prototype), storage = Ref(Object())](ElementPool& pool) {
        ObjectPoolElement* element = CreateInstance(pool, prototype, storage, tag);
        if (prepare) prepare(element->Object());
        return element;
    };
    _objectPools.emplace(tag, std::make_shared<Pool>(tag, factory, howManyAtStart));
}

void GameObjectPoolManager::OnEnable() {
    UseAsPoolStorage(this);

    try {
        for (const auto& entry : _pools) AddPool(entry->_itemTag, entry->_prototype, entry->_howManyAtStart);
    } catch (...) {
        // One failing entry undoes the pools added before it, so no partly filled map is left.
        _objectPools.clear();
        throw;
    }
}

void GameObjectPoolManager::OnDisable() {
    // TryGetPool shares ownership, so a caller may keep a pool alive after the map is cleared.
    // Dispose makes orphans of the loaned objects now rather than when the last owner lets go.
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
