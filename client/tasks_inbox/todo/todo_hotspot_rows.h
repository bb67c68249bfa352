// The rows of the to-do list that stand for the map: a caption, a merge goal with what it asks for, and an area that
// unlocks at a player level. Their button takes the player to the hotspot.
#pragma once

#include <functional>

#include "client/tasks_inbox/todo/todo_requirement_cell.h"
#include "client/tasks_inbox/todo/todo_task_item.h"
#include "client/ui/buttons/red_dot_indicator.h"

namespace Client {

class ToDoTaskItemTitle : public ToDoTaskItem {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, titleLabel)

public:
    void Setup(std::shared_ptr<ToDoTaskStateTitle> state);
};

class ToDoTaskMergeGoalItem : public ToDoTaskItem {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCES(Client::ToDoRequirementCell, requirements)
    ENGINE_REFERENCE(Engine::Label, descriptionText)
    ENGINE_REFERENCE(Engine::Label, buttonLabelText)
    ENGINE_REFERENCE(Client::RedDotIndicator, redDot)

public:
    using ShowAction = std::function<void(GameLogic::HotspotId)>;

    void Setup(std::shared_ptr<ToDoTaskMergeGoalState> state, const GameLogic::PlayerModel& player, ShowAction show);
    Q_INVOKABLE void ButtonTapped();

private:
    ShowAction _show;
};

class ToDoTaskUnlockAreaItem : public ToDoTaskItem {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, descriptionText)
    ENGINE_REFERENCE(Engine::Label, unlocksAtText)
    ENGINE_REFERENCE(Engine::Label, playerLevelText)
    ENGINE_REFERENCE(Engine::Label, buttonLabelText)
    ENGINE_REFERENCE(Client::RedDotIndicator, redDot)

public:
    using ShowAction = std::function<void(GameLogic::HotspotId)>;

    void Setup(std::shared_ptr<ToDoTaskUnlockAreaState> state, ShowAction show);
    Q_INVOKABLE void ButtonTapped();

private:
    ShowAction _show;
};

} // namespace Client
