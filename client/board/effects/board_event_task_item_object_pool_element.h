// The marker of an item that a board event's task wants. It shows the event's own check mark where there is one.
#pragma once

#include "client/app/pools/object_pool_element.h"
#include "logic/vocabulary.h"

namespace Client {

class BoardEventTaskItemObjectPoolElement : public ObjectPoolElement {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, defaultIcon)

public:
    void Refresh(const GameLogic::MergeItem* item);
    void Decommission() override;

private:
    Engine::Ref<QQuickItem> _instantiatedItem;
};

} // namespace Client
