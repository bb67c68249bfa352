// Watches the garage clean-ups that the player can see, for their HUD buttons. It opens no popup of its own.
#pragma once

#include "client/events/hud/base_event_manager.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_info.h"

namespace Client {

class GarageCleanupEventManager
    : public BaseEventManager<GarageCleanupEventManager, GameLogic::GarageCleanupEventInfo> {
    Q_OBJECT
    QML_ELEMENT

protected:
    Rows VisibleSet(const GameLogic::PlayerModel& player) const override;
    /// Clean-ups come with a feature of their own, not with the other timed events.
    bool EventsVisible(const GameLogic::PlayerModel& player) const override;
};

} // namespace Client
