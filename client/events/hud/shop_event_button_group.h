// The HUD buttons of shop events. Every visible shop event keeps its button, in review too.
#pragma once

#include "client/events/hud/event_button_group.h"
#include "client/events/hud/shop_event_manager.h"

namespace Client {

class ShopEventButtonGroup : public EventButtonGroup<ShopEventManager, GameLogic::ShopEventInfo> {
    Q_OBJECT
    QML_ELEMENT

protected:
    EventTemplateType TemplateType() const override { return EventTemplateType::ShopEventButtonItem; }
    const EventPrefabLibrary& Library() const override { return ShopEventLibrary(); }
    void Tap(const GameLogic::ShopEventInfo& row) const override;
    bool PassesVisibilityOnChange() const override { return false; }
};

} // namespace Client
