// The inputs of one opening of the to-do list: the running board events and garage clean-ups, the map's merge goals
// and the areas still to unlock, built once when the list opens. Only the board events' tasks follow later changes.
#pragma once

#include <memory>
#include <vector>

#include "client/tasks_inbox/todo/todo_task_states.h"

namespace Client {

struct DailyToDoMenuState {
    /// Builds the entries from the player as it is now.
    static DailyToDoMenuState Build(const GameLogic::PlayerModel& player);

    /// Rebuilds the task lists of the board-event entries from the current models.
    void UpdateBoardEventStates(const GameLogic::PlayerModel& player) const;

    /// Active, and only while the feature is unlocked.
    std::vector<Vantor::Ptr<GameLogic::BoardEventModel>> BoardEventModels;
    /// In display order: board events, garage clean-ups, completable merge goals, other merge goals, areas by level.
    /// Shared, so that each showing of the popup may hold on to them.
    std::vector<std::shared_ptr<ToDoTaskState>> TaskStates;
};

/// The tasks of one board event, in the order that the event offers them.
std::vector<ToDoTaskBoardEventTaskState> BuildBoardEventTasks(const GameLogic::BoardEventModel& event,
                                                              const GameLogic::PlayerModel& player);

} // namespace Client
