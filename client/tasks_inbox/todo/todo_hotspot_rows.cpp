/*
 * Draws the plain rows of the to-do list: a title, a merge goal with its requirements, and an area
 * that unlocks at a player level. Setup fills the labels and then stores the state in the base
 * class, where ButtonTapped finds the hotspot to hand to the show callback.
 */
#include "client/tasks_inbox/todo/todo_hotspot_rows.h"

#include "client/story/director.h"
#include "client/ui/texts/loc_man.h"

namespace Client {

namespace {

QString TextOf(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

void ToDoTaskItemTitle::Setup(std::shared_ptr<ToDoTaskStateTitle> state) {
    _titleLabel->SetText(TextOf(state->Description));
    SetTaskState(std::move(state));
}

void ToDoTaskMergeGoalItem::Setup(std::shared_ptr<ToDoTaskMergeGoalState> state, const GameLogic::PlayerModel& player,
                                  ShowAction show) {
    _show = std::move(show);
    for (size_t index = 0; index < _requirements.size(); ++index) {
        ToDoRequirementCell* cell = _requirements[index];
        // Requirements fill the cells in order and cells left over are hidden, so none keeps an
        // earlier requirement.
        if (index < state->Requirements.size()) {
            cell->Show(*state->Requirements[index], player);
        } else {
            cell->Hide();
        }
    }
    _descriptionText->SetText(TextOf(state->Description));
    _buttonLabelText->SetText(TextOf(LocMan::Get("ToDoTask_Go")));
    _redDot->SetOn(state->CanBeCompleted);
    // Moved only now, since the labels above still read from it.
    SetTaskState(std::move(state));
    Director::NotifyAboutChange();
}

void ToDoTaskMergeGoalItem::ButtonTapped() {
    // The cast relies on Setup having stored this type of state. Without a callback the tap does
    // nothing.
    if (_show) _show(static_cast<const ToDoTaskMergeGoalState&>(*TaskState()).HotspotId);
}

void ToDoTaskUnlockAreaItem::Setup(std::shared_ptr<ToDoTaskUnlockAreaState> state, ShowAction show) {
    _show = std::move(show);
    _descriptionText->SetText(TextOf(state->Description));
    _unlocksAtText->SetText(TextOf(LocMan::Get("ToDoTask_UnlocksAt")));
    _playerLevelText->SetText(QString::number(state->UnlockLevel));
    _buttonLabelText->SetText(TextOf(LocMan::Get("ToDoTask_Go")));
    _redDot->SetOn(state->CanBeCompleted);
    SetTaskState(std::move(state));
    Director::NotifyAboutChange();
}

void ToDoTaskUnlockAreaItem::ButtonTapped() {
    if (_show) _show(static_cast<const ToDoTaskUnlockAreaState&>(*TaskState()).HotspotId);
}

} // namespace Client
