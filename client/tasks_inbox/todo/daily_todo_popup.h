// The to-do list: everything that the player can work on now, each with a button that completes it (a board-event
// task whose items are at hand) or takes the player where it is done (the event's board, the hotspot on the map).
#pragma once

#include <vector>

#include "logic/events/event_ids.h"

#include "client/tasks_inbox/todo/daily_todo_menu_state.h"
#include "client/tasks_inbox/todo/todo_item_factory.h"
#include "client/ui/popups/popup_base.h"

namespace Client {

class DailyTodoPopup : public PopupBase<DailyToDoMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(QQuickItem, contentLayoutGroup)
    ENGINE_REFERENCE(Client::ToDoItemFactory, itemFactory)

public:
    /// How long the list waits, once closed, before the camera goes to the hotspot.
    static constexpr float ScrollDelaySeconds = 0.25f;

    void ProcessShowButtonTap(GameLogic::HotspotId hotspotId);
    void ProcessCompleteBoardEventTaskTap(const ToDoTaskBoardEventTaskState& task, ToDoTaskBoardEventTaskItem& taskRow,
                                          ToDoProgressBoardEventItem& eventRow);
    void ProcessShowBoardEventTaskTap(const ToDoTaskBoardEventTaskState& task);

    const std::vector<Engine::Ref<ToDoTaskItem>>& InstantiatedItems() const { return _instantiatedItems; }

protected:
    void PopulateContent() override;
    void DisposeContent() override;

private:
    /// False when the task was not given. The list is null when it was released while the rewards flew.
    static bool DelayedGive(DailyTodoPopup* popup, const ToDoTaskBoardEventTaskState& task);
    ToDoItemFactory::Actions RowActions();
    void ShowEventCurrencies();
    void HideEventCurrencies();
    void DestroyRows();

    std::vector<Engine::Ref<ToDoTaskItem>> _instantiatedItems;
    /// The event currencies that the list brought into the title bar, and takes out again.
    std::vector<GameLogic::EventCurrencyId> _shownCurrencies;
};

/// Builds the list from the player as it is now and opens it over what is shown. Nothing outside a session.
void ShowToDoPopupMenu(MenuController& menus);

} // namespace Client
