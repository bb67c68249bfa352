// The pooled mark on a board item that a task of a running board event wants. It shows the event's own checkmark
// when the event has one, and its standard icon otherwise. `BoardEventTaskMarker` is its object.
#pragma once

#include "client/app/pools/object_pool_element.h"
#include "engine/scene/templates.h"
#include "logic/events/event_ids.h"
#include "logic/vocabulary.h"

namespace Client {

class BoardEventTaskItemObjectPoolElement : public ObjectPoolElement {
    Q_OBJECT
    QML_ELEMENT
    /// Where an event's checkmark is made.
    ENGINE_REFERENCE(QQuickItem, checkmarkParent)
    /// Shown while there is no event checkmark; an event checkmark takes its size, place and scale.
    ENGINE_REFERENCE(QQuickItem, defaultIcon)

public:
    void Initialize(ElementPool& pool, QQuickItem* storage) override;
    void Commission() override;
    void Decommission() override;

    /// Shows the checkmark of the event that wants the item, or the standard icon without an item or such an event.
    void Refresh(const GameLogic::MergeItem* item);

    /// The event checkmark on show, or null.
    QQuickItem* InstantiatedItem() const { return _instantiatedItem; }

private:
    void DisposeCheckmark();

    Engine::Ref<QQuickItem> _instantiatedItem;
    /// The event whose mark is shown, so that a refresh for the same event keeps it.
    GameLogic::EventId _wantedBy;
};

} // namespace Client
