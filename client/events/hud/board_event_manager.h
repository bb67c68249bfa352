// Watches the board events that the player can see, for their HUD buttons.
#pragma once

#include "client/events/hud/base_event_manager.h"
#include "logic/events/board_events/board_event_info.h"

namespace Client {

class BoardEventManager : public BaseEventManager<BoardEventManager, GameLogic::BoardEventInfo> {
    Q_OBJECT
    QML_ELEMENT

protected:
    Rows VisibleSet(const GameLogic::PlayerModel& player) const override;
    bool EventsVisible(const GameLogic::PlayerModel& player) const override;
    bool DefaultGate() const override;
};

} // namespace Client
