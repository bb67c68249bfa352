// The scene's pools, one for each tag. The manager needs an item of its own, which it hides and parks the objects in:
//
//     Item { GameObjectPoolManager { pools: [Pool { itemTag: "FogItem"; howManyAtStart: 20; prototype: Fog {} }] } }
#pragma once

#include <QColor>
#include <map>
#include <memory>

#include "client/app/pools/object_pool_element.h"
#include "client/app/singleton.h"

namespace Client {

class IPoolsManager {
public:
    /// Null when no pool has the tag.
    virtual std::shared_ptr<ElementPool> TryGetPool(std::string_view poolTag) const = 0;

protected:
    ~IPoolsManager() = default;
};

/// One entry of the manager's list.
class PoolEntry : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Pool)
    ENGINE_STRING(itemTag)
    ENGINE_REFERENCE(Engine::Template, prototype)
    ENGINE_PROPERTY(int, howManyAtStart)

    friend class GameObjectPoolManager;
};

class GameObjectPoolManager : public SceneBoundSingleton<GameObjectPoolManager>, public IPoolsManager {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(QColor, undiscoveredItemTintColor, Qt::gray)
    ENGINE_REFERENCES(Client::PoolEntry, pools)

public:
    std::shared_ptr<ElementPool> TryGetPool(std::string_view poolTag) const override;
    std::map<std::string, ObjectPoolStats> Stats() const;

    /// Adds a pool that the scene's list cannot know of. `prepare` is given each new object.
    void AddPool(const std::string& tag, Engine::Template* prototype, int howManyAtStart,
                 std::function<void(QQuickItem*)> prepare = {});

    /// The flat colour in which an item that the player has not discovered is drawn.
    QColor UndiscoveredItemTintColor() const { return _undiscoveredItemTintColor; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::map<std::string, std::shared_ptr<ElementPool>, std::less<>> _objectPools;
};

/// A single pool of one template, for a view that keeps its own. Like the manager, it needs an item of its own.
class ObjectPoolBehaviour : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Template, prototype)
    ENGINE_PROPERTY(int, initialCapacity)

public:
    /// Null until the component wakes.
    const std::shared_ptr<ElementPool>& Pool() const { return _pool; }

protected:
    void Awake() override;

private:
    std::shared_ptr<ElementPool> _pool;
};

/// Marks an object for tools that look at pools. It does nothing itself.
class ObjectPoolInspector : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Client
