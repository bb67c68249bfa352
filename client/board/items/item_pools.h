// Gives the pools manager beside it a pool for each `PoolTag` of the config. All items share
// one skeleton; a pool's copy of it has a skin for each of its items, under both the level and the `SkinName`.
#pragma once

#include "engine/scene/component.h"
#include "logic/vocabulary.h"

namespace Client {

class ItemPools : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Template, itemPrototype)
    ENGINE_PROPERTY(QString, itemSkeleton, "item")
    /// Shown for an item that has not been drawn yet.
    ENGINE_PROPERTY(QString, fallbackPicture, "icons/gift")

public:
    /// Done by itself for the config of a running session. A tag that has its pool already keeps it.
    void AddPoolsFor(const GameLogic::SharedGameConfig& config);

protected:
    void OnEnable() override;

private:
    QString PictureFor(const GameLogic::ItemDefinition& item) const;
};

} // namespace Client
