// The rows of the to-do list that stand for timed events: a board event with its open tasks, one task of it with what
// it asks for and gives, and a garage clean-up event.
#pragma once

#include <functional>
#include <vector>

#include "client/events/rewards/multi_level_reward_progress_bar.h"
#include "client/tasks_inbox/todo/todo_requirement_cell.h"
#include "client/tasks_inbox/todo/todo_task_item.h"
#include "client/ui/buttons/red_dot_indicator.h"
#include "client/ui/timers/timer_control.h"
#include "engine/controls/button.h"
#include "engine/controls/slider.h"

namespace Client {

class ToDoProgressBoardEventItem;

/// A reward of a task: an item, or the icon and amount of anything else.
class ToDoRewardIndicator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::ItemFrame, itemFrame)
    ENGINE_REFERENCE(Engine::Picture, icon)
    ENGINE_REFERENCE(Engine::Label, amount)

public:
    void Show(const GameLogic::PlayerReward& reward);
    void Hide();
    /// Whether it shows this very reward.
    bool Shows(const GameLogic::PlayerReward& reward) const { return IsActiveSelf(this) && _shown == &reward; }

private:
    const GameLogic::PlayerReward* _shown = nullptr;
};

class ToDoTaskBoardEventTaskItem : public ToDoTaskItem {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCES(Client::ToDoRequirementCell, requirements)
    ENGINE_REFERENCE(Client::ToDoRewardIndicator, reward1Indicator)
    ENGINE_REFERENCE(Client::ToDoRewardIndicator, reward2Indicator)
    ENGINE_REFERENCE(Engine::Label, descriptionText)
    ENGINE_REFERENCE(Engine::Label, buttonLabelText)
    ENGINE_REFERENCE(Client::RedDotIndicator, redDot)

public:
    using CompleteAction = std::function<void(const ToDoTaskBoardEventTaskState&, ToDoTaskBoardEventTaskItem&,
                                              ToDoProgressBoardEventItem&)>;
    using ShowAction = std::function<void(const ToDoTaskBoardEventTaskState&)>;

    static constexpr size_t SupportedRewards = 2;

    /// Throws `ArgumentOutOfRangeException` for a task that shows more rewards than there are indicators.
    void Setup(const ToDoTaskBoardEventTaskState& task, ToDoProgressBoardEventItem& eventRow,
               const GameLogic::PlayerModel& player, CompleteAction complete, ShowAction show);
    Q_INVOKABLE void ButtonTapped();

    const ToDoTaskBoardEventTaskState& Task() const { return *_task; }
    /// Where each shown reward flies from.
    Engine::Vector2 RewardPosition(const GameLogic::PlayerReward& reward) const;

private:
    std::optional<ToDoTaskBoardEventTaskState> _task;
    Engine::Ref<ToDoProgressBoardEventItem> _eventRow;
    CompleteAction _complete;
    ShowAction _show;
    bool _completing = false;
};

class ToDoProgressBoardEventItem : public ToDoTaskItem {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_OPTIONAL_REFERENCE(Client::TimerControl, timer)
    /// The event's levels and rewards, with the chest of an event that pays at its end.
    ENGINE_OPTIONAL_REFERENCE(Client::MultiLevelRewardProgressBar, rewardProgressBar)
    /// Taps on the bar and on its level open the event's reward track, for events that show their points.
    ENGINE_OPTIONAL_REFERENCE(Engine::Button, progressBarButton)
    ENGINE_OPTIONAL_REFERENCE(Engine::Button, progressBarLevelButton)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, infoButtonGo)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, endingSoonGo)
    ENGINE_REFERENCE(QQuickItem, taskContainer)
    ENGINE_REFERENCE(QQuickItem, completedContainer)
    ENGINE_PROPERTY(float, updateInterval, 1)

public:
    void Setup(std::shared_ptr<ToDoProgressBoardEventState> state, ToDoTaskBoardEventTaskItem::CompleteAction complete,
               ToDoTaskBoardEventTaskItem::ShowAction show);
    /// Makes the task rows again, from the entry's task list as it is now.
    void UpdateTasks();

    Q_INVOKABLE void InfoButtonTapped();
    Q_INVOKABLE void ProgressBarTapped();

    const std::vector<Engine::Ref<ToDoTaskBoardEventTaskItem>>& TaskRows() const { return _taskRows; }

protected:
    void OnDestroy() override;

private:
    void CreateTaskRows();
    void DestroyTaskRows();
    void RefreshEndingSoon();
    const GameLogic::BoardEventModel* Event() const;

    ToDoTaskBoardEventTaskItem::CompleteAction _complete;
    ToDoTaskBoardEventTaskItem::ShowAction _show;
    std::vector<Engine::Ref<ToDoTaskBoardEventTaskItem>> _taskRows;
};

class ToDoGarageCleanupEventItem : public ToDoTaskItem {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(Client::TimerControl, timer)
    ENGINE_REFERENCE(Engine::Label, descriptionText)
    ENGINE_REFERENCE(Engine::Label, statusText)
    ENGINE_REFERENCE(Engine::Label, buttonText)
    ENGINE_REFERENCE(Engine::Slider, progressBar)
    /// What the highlighted pattern of the level pays: its item, or else its first reward.
    ENGINE_OPTIONAL_REFERENCE(Client::ItemFrame, progressBarRewardSkeletonIndicator)
    ENGINE_OPTIONAL_REFERENCE(Client::ToDoRewardIndicator, progressBarRewardIndicator)
    ENGINE_REFERENCE(QQuickItem, checkmark)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, endingSoonGo)
    ENGINE_PROPERTY(float, updateInterval, 1)

public:
    void Setup(std::shared_ptr<ToDoGarageCleanupEventState> state, const GameLogic::PlayerModel& player);
    Q_INVOKABLE void OpenEventPopup();
    Q_INVOKABLE void OpenInfoPopup();
    /// Opens the event's popup on the patterns whose reward the bar shows.
    Q_INVOKABLE void OnPressProgressBarReward();

protected:
    void OnDestroy() override;

private:
    void RefreshEndingSoon();
    void ShowPatternReward(const GameLogic::GarageCleanupEventModel& event, const GameLogic::PlayerModel& player);
    void HidePatternReward();
    /// The level's pattern set, or null.
    const GameLogic::GarageCleanupPatternSetInfo* CurrentPatternSet() const;
};

} // namespace Client
