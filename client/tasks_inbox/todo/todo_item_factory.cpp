/*
 * Turns one to-do entry into its row by trying the state's concrete kind, one cast after another,
 * and the first match builds the row. Captions, merge goals and areas use templates set on the
 * factory, while the two event kinds look theirs up in the board event library. Each row is
 * instantiated under the target parent, then set up with its state and the actions its button
 * needs.
 */
#include "client/tasks_inbox/todo/todo_item_factory.h"

#include "client/events/hud/event_art_library.h"
#include "engine/scene/templates.h"
#include "engine/scene/type_name.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/board_events/board_event_model.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace Engine;

// Throws when the library has no art for the id, so a missing prefab is reported by its id and
// never dereferenced.
Template* EventRowTemplate(EventTemplateType type, const GameLogic::ConfigPrefabId& id) {
    const EventPrefab* prefab = BoardEventLibrary().GetPrefab(type, id);
    if (!prefab) throw Vantor::InvalidDataException("The event art has no to-do row for " + id.ToString());
    return FindTemplate(prefab->Template);
}

ToDoTaskItem* ToDoItemFactory::Create(const std::shared_ptr<ToDoTaskState>& taskState,
                                      const GameLogic::PlayerModel& player, const Actions& actions) {
    if (auto title = std::dynamic_pointer_cast<ToDoTaskStateTitle>(taskState)) {
        auto* row = Instantiate<ToDoTaskItemTitle>(_titleItem.Get(), _targetParent);
        row->Setup(std::move(title));
        return row;
    }
    if (auto event = std::dynamic_pointer_cast<ToDoProgressBoardEventState>(taskState)) {
        auto* row =
            Instantiate<ToDoProgressBoardEventItem>(EventRowTemplate(EventTemplateType::ToDoProgressBoardEventItem,
                                                                     event->BoardEvent->Info()->TaskProgressionId),
                                                    _targetParent);
        row->Setup(std::move(event), actions.CompleteBoardEventTask, actions.ShowBoardEventTask);
        return row;
    }
    if (auto goal = std::dynamic_pointer_cast<ToDoTaskMergeGoalState>(taskState)) {
        auto* row = Instantiate<ToDoTaskMergeGoalItem>(_mergeGoalItemItem.Get(), _targetParent);
        row->Setup(std::move(goal), player, actions.ShowHotspot);
        return row;
    }
    if (auto area = std::dynamic_pointer_cast<ToDoTaskUnlockAreaState>(taskState)) {
        auto* row = Instantiate<ToDoTaskUnlockAreaItem>(_unlockAreaItem.Get(), _targetParent);
        row->Setup(std::move(area), actions.ShowHotspot);
        return row;
    }
    // The template id is fixed here, whereas a board event's row takes its id from the event's own
    // info.
    if (auto garage = std::dynamic_pointer_cast<ToDoGarageCleanupEventState>(taskState)) {
        auto* row = Instantiate<ToDoGarageCleanupEventItem>(
            EventRowTemplate(EventTemplateType::ToDoGarageCleanupEventItem,
                             GameLogic::ConfigPrefabId::FromString("GarageCleanupTaskItem")),
            _targetParent);
        row->Setup(std::move(garage), player);
        return row;
    }
    // A reference to a polymorphic type makes typeid give the entry's real kind, not the base, so
    // the message names the state that lacks a row.
    const ToDoTaskState& unknown = *taskState;
    throw Vantor::InvalidOperationException(
        Vantor::Format("Unknown ToDoTaskState type for [taskState={0}]", ShortTypeName(typeid(unknown))));
}

} // namespace Client
