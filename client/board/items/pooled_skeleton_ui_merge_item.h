// The base of the popup cells that show one item, with a skeleton borrowed from the pools.
#pragma once

#include "client/ui/animation/skeleton_handler.h"
#include "logic/vocabulary.h"

namespace Client {

class PooledSkeletonUiMergeItem : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The skeleton is 100 units across: scale this item to make it larger.
    ENGINE_REFERENCE(QQuickItem, visualParent)

public:
    QQuickItem* GetVisualParent() const { return _visualParent; }
    /// Null while no item is shown.
    Client::SkeletonHandler* SkeletonHandler() const { return _skeletonHandler; }
    /// The item that was set up last.
    Vantor::Ptr<const GameLogic::ItemDefinition> Definition() const { return _itemDefinition; }
    int ItemLevel() const { return _itemLevel; }

    /// The caller disposes of a previous skeleton first.
    void SetupSkeleton(const GameLogic::ItemDefinition& itemDefinition);
    virtual void DisposeSkeleton();

protected:
    void OnDisable() override { DisposeSkeleton(); }

private:
    Vantor::Ptr<const GameLogic::ItemDefinition> _itemDefinition;
    int _itemLevel = 0;
    std::string _poolTag;
    Engine::Ref<Client::SkeletonHandler> _skeletonHandler;
};

} // namespace Client
