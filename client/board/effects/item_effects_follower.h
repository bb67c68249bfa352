// Lets effects squash, stretch and move the item that they decorate: the item follows the bone "ItemRoot" of each.
#pragma once

#include <map>
#include <optional>

#include "client/board/effects/item_effect.h"
#include "engine/scene/component.h"
#include "engine/skeleton/skeleton.h"

namespace Client {

class ItemEffectsFollower : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A skeleton without the bone leaves the item alone.
    void Add(Engine::Skeleton& follow, ItemEffect effect);
    void Remove(ItemEffect effect);
    void StopAllFollowings();

    void SetItemTransform(QQuickItem* item) { _itemTransform = item; }
    void ResetLocalTransform();

protected:
    void LateUpdate() override;

private:
    /// Without a position the item keeps its own.
    void PlaceItem(std::optional<Engine::Vector2> position, Engine::Vector2 scale);

    std::map<ItemEffect, Engine::Bone> _bones;
    Engine::Ref<QQuickItem> _itemTransform;
};

} // namespace Client
