// Watches the shop events that the player can see, for their HUD buttons.
#pragma once

#include <set>
#include <string>

#include "client/events/hud/base_event_manager.h"
#include "logic/events/shop_events/shop_event_info.h"

namespace Client {

class ShopEventManager : public BaseEventManager<ShopEventManager, GameLogic::ShopEventInfo> {
    Q_OBJECT
    QML_ELEMENT

protected:
    Rows VisibleSet(const GameLogic::PlayerModel& player) const override;
    bool EventsVisible(const GameLogic::PlayerModel& player) const override;
    bool DefaultGate() const override;
    /// Opens the phase popups that are due, each once.
    void CheckEvents() override;

private:
    /// Only for as long as this manager lives: a new one shows these popups again while they are due.
    std::set<std::string> _reviewNotedIds;
};

} // namespace Client
