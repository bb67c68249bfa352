// The base of the to-do list's rows: each shows one entry, and the first row says how far the list keeps from the top.
#pragma once

#include <memory>

#include "client/tasks_inbox/todo/todo_task_states.h"
#include "engine/scene/component.h"

namespace Client {

class ToDoTaskItem : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    ENGINE_PROPERTY(int, firstElementTopPadding, 35)

public:
    int FirstElementTopPadding() const { return _firstElementTopPadding; }
    const std::shared_ptr<ToDoTaskState>& TaskState() const { return _taskState; }

protected:
    void SetTaskState(std::shared_ptr<ToDoTaskState> state) { _taskState = std::move(state); }

private:
    std::shared_ptr<ToDoTaskState> _taskState;
};

} // namespace Client
