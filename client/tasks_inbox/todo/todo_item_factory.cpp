#include "client/tasks_inbox/todo/todo_item_factory.h"

#include "engine/scene/type_name.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace Engine;

ToDoTaskItem* ToDoItemFactory::Create(const std::shared_ptr<ToDoTaskState>& taskState,
                                      const GameLogic::PlayerModel& player, const Actions& actions) {
    if (auto title = std::dynamic_pointer_cast<ToDoTaskStateTitle>(taskState)) {
        auto* row = Instantiate<ToDoTaskItemTitle>(_titleItem.Get(), _targetParent);
        row->Setup(std::move(title));
        return row;
    }
    if (auto event = std::dynamic_pointer_cast<ToDoProgressBoardEventState>(taskState)) {
        auto* row = Instantiate<ToDoProgressBoardEventItem>(_boardEventItem.Get(), _targetParent);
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
    if (auto garage = std::dynamic_pointer_cast<ToDoGarageCleanupEventState>(taskState)) {
        auto* row = Instantiate<ToDoGarageCleanupEventItem>(_garageCleanupItem.Get(), _targetParent);
        row->Setup(std::move(garage), player);
        return row;
    }
    const ToDoTaskState& unknown = *taskState;
    throw Vantor::InvalidOperationException(
        Vantor::Format("Unknown ToDoTaskState type for [taskState={0}]", ShortTypeName(typeid(unknown))));
}

} // namespace Client
