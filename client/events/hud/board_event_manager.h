// Watches the board events that the player can see, for their HUD buttons.
#pragma once

#include <set>
#include <string>

#include "client/events/hud/base_event_manager.h"
#include "logic/events/board_events/board_event_info.h"

namespace Client {

class BoardEventManager : public BaseEventManager<BoardEventManager, GameLogic::BoardEventInfo> {
    Q_OBJECT
    QML_ELEMENT

protected:
    Rows VisibleSet(const GameLogic::PlayerModel& player) const override;
    bool EventsVisible(const GameLogic::PlayerModel& player) const override;
    Vantor::Nullable<Vantor::VantTime> LastExtensionOf(const GameLogic::BoardEventInfo& row,
                                                       const GameLogic::PlayerModel& player) const override;
    bool CanBeResolved(const GameLogic::BoardEventInfo& row, const GameLogic::PlayerModel& player) const override;
    bool DefaultGate() const override;
    /// Opens the phase popups that are due, each once.
    void CheckEvents() override;

private:
    /// Only for as long as this manager lives: a new one shows these popups again while they are due.
    std::set<std::string> _reviewNotedIds;
    std::set<std::string> _endNotedIds;
};

} // namespace Client
