// Makes the row of each kind of to-do entry from its template, under the list's content.
#pragma once

#include "client/tasks_inbox/todo/todo_event_rows.h"
#include "client/tasks_inbox/todo/todo_hotspot_rows.h"
#include "logic/config/config_prefab_id.h"

namespace Client {

enum class EventTemplateType;

/// The row template that the board event library gives for the id.
Engine::Template* EventRowTemplate(EventTemplateType type, const GameLogic::ConfigPrefabId& id);

/// Event rows take their templates from the board event library.
class ToDoItemFactory : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, targetParent)
    ENGINE_REFERENCE(Engine::Template, titleItem)
    ENGINE_REFERENCE(Engine::Template, mergeGoalItemItem)
    ENGINE_REFERENCE(Engine::Template, unlockAreaItem)

public:
    /// What the rows' buttons call.
    struct Actions {
        std::function<void(GameLogic::HotspotId)> ShowHotspot;
        ToDoTaskBoardEventTaskItem::CompleteAction CompleteBoardEventTask;
        ToDoTaskBoardEventTaskItem::ShowAction ShowBoardEventTask;
    };

    /// Throws for an entry of a kind that has no row.
    ToDoTaskItem* Create(const std::shared_ptr<ToDoTaskState>& taskState, const GameLogic::PlayerModel& player,
                         const Actions& actions);
};

} // namespace Client
