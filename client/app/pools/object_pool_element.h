// The component on every pooled object: it knows its pool, and where to park when it is returned.
#pragma once

#include "client/app/pools/object_pool.h"

namespace Client {

class ObjectPoolElement;
class SkeletonHandler;

using ElementPool = IObjectPool<ObjectPoolElement>;

class ObjectPoolElement : public Engine::Component, public IObjectPoolElement {
    Q_OBJECT
    QML_ELEMENT

public:
    virtual void Initialize(ElementPool& pool, QQuickItem* storage);

    void Commission() override;
    /// Parks the object. It stays active; the storage is what keeps it out of sight.
    void Decommission() override;
    void MakeOrphan() override { _parentPool = nullptr; }
    IObjectPoolBase* ParentPool() const override { return _parentPool; }

    bool IsLoaned() const { return _isLoaned; }

private:
    ElementPool* _parentPool = nullptr;
    Engine::Ref<QQuickItem> _storage;
    bool _isLoaned = false;
};

/// Lets a stored skeleton come to rest, and hands it out untinted and moving.
class SkeletonAwareObjectPoolElement : public ObjectPoolElement {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(ElementPool& pool, QQuickItem* storage) override;
    void Commission() override;
    void Decommission() override;

    SkeletonHandler* Skeleton() const;
    void ChangeSkin(const std::string& skinName);
};

/// Makes the object and whatever is parked below it unseen and untouchable, without deactivating anything.
void UseAsPoolStorage(Engine::ObjectArg object);

} // namespace Client
