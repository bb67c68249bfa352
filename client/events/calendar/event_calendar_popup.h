// The calendar of story events: an entry for each story event board that the player may play, with its name, its
// final item and, by the player's story event, a start button, a countdown, a locked or a completed look.
#pragma once

#include <functional>
#include <vector>

#include "client/ui/items/item_frame.h"
#include "client/ui/popups/popup_base.h"
#include "client/ui/timers/timer_control.h"
#include "engine/graphics/label.h"
#include "logic/board/merge_board_id.h"

namespace Client {

struct EventCalendarPopupMenuState {
    std::vector<GameLogic::MergeBoardId> MergeBoardIds;
};

/// Lists the boards whose requirements the player passes, in config order.
void ShowEventCalendarPopupMenu(MenuController& menus, CurrentPopup current = CurrentPopup::HidesFirst);

class EventCalendarEntryEvent : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, startButton)
    ENGINE_REFERENCE(QQuickItem, infoButton)
    ENGINE_REFERENCE(QQuickItem, completedVisuals)
    ENGINE_REFERENCE(QQuickItem, lockedVisuals)
    ENGINE_REFERENCE(Engine::Label, eventName)
    ENGINE_REFERENCE(Engine::Label, eventDescription)
    ENGINE_REFERENCE(Engine::Label, startButtonLabel)
    ENGINE_REFERENCE(Client::TimerControl, timerControl)
    ENGINE_REFERENCE(Client::ItemFrame, itemInfoIndicator)

public:
    void Show(GameLogic::MergeBoardId boardId, const EventCalendarPopupMenuState& state);
    void Hide();
    void AssignStartButtonPressedAction(std::function<void()> action);

    GameLogic::MergeBoardId EventId() const { return _eventId; }
    bool IsEventCurrentEvent() const;
    bool IsEventCompleted() const;

    Q_INVOKABLE void StartButtonPressed();
    Q_INVOKABLE void InfoButtonPressed();

private:
    void SetItemToDefaultState();
    void StartEventTimer();

    GameLogic::MergeBoardId _eventId;
    std::function<void()> _startAction;
};

class EventCalendarPopup : public PopupBase<EventCalendarPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(QQuickItem, scrollListContent)
    ENGINE_REFERENCE(Engine::Template, quessaEntryTemplate)
    ENGINE_REFERENCE(Engine::Template, tinCanEntryTemplate)
    ENGINE_REFERENCE(Engine::Template, orrithEntryTemplate)

public:
    const std::vector<Engine::Ref<EventCalendarEntryEvent>>& Entries() const { return _instantiatedItems; }

protected:
    void PopulateContent() override;
    void DisposeContent() override;

private:
    void AddCurrentEventBlock(GameLogic::MergeBoardId boardId, QQuickItem* parent);
    /// Null for a board that the calendar has no entry for.
    Engine::Template* EntryTemplateOf(GameLogic::MergeBoardId boardId) const;

    std::vector<Engine::Ref<EventCalendarEntryEvent>> _instantiatedItems;
};

} // namespace Client
