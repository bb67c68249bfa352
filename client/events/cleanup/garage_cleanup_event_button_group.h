// The HUD buttons of garage clean-ups, on the house view. A button shows while its event runs or is about to, unless
// its last board is full, and has a dot while there is a level to start, a spawner item to claim or a slot to fill.
#pragma once

#include "client/events/cleanup/garage_cleanup_event_manager.h"
#include "client/events/hud/event_button_group.h"

namespace Client {

class GarageCleanupEventButtonGroup
    : public EventButtonGroup<GarageCleanupEventManager, GameLogic::GarageCleanupEventInfo> {
    Q_OBJECT
    QML_ELEMENT

public:
    static bool IsShown(const GameLogic::GarageCleanupEventInfo& info, const GameLogic::PlayerModel& player);
    static bool HasSomethingToDo(const GameLogic::GarageCleanupEventInfo& info, const GameLogic::PlayerModel& player);

protected:
    EventTemplateType TemplateType() const override { return EventTemplateType::GarageCleanupHudButton; }
    const EventPrefabLibrary& Library() const override { return BoardEventLibrary(); }
    void Tap(const GameLogic::GarageCleanupEventInfo& row) const override;
    bool PassesVisibilityOnChange() const override { return true; }
    void UpdateVisibility(Button& button) const override;
    /// A card filled with the popup open hides the button once the popup has closed.
    bool FollowsPopupVisibility() const override { return true; }
    std::function<bool(const GameLogic::PlayerModel&)> SomethingToDo(const Row& row) const override;
};

} // namespace Client
