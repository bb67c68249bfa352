// The HUD buttons of board events. A button is shown in preview and while its event runs, except while the shop event
// beside it is active: then that one's button stands for both.
#pragma once

#include "client/events/hud/board_event_manager.h"
#include "client/events/hud/event_button_group.h"

namespace Client {

class BoardEventButtonGroup : public EventButtonGroup<BoardEventManager, GameLogic::BoardEventInfo> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether the event's button shows in its present phase.
    static bool IsShown(const GameLogic::BoardEventInfo& info, const GameLogic::PlayerModel& player);

protected:
    EventTemplateType TemplateType() const override { return EventTemplateType::BoardEventButtonItem; }
    const EventPrefabLibrary& Library() const override { return BoardEventLibrary(); }
    void Tap(const GameLogic::BoardEventInfo& row) const override;
    bool PassesVisibilityOnChange() const override { return true; }
    void UpdateVisibility(Button& button) const override;
};

} // namespace Client
