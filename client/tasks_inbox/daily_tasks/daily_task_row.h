// One slot of the daily tasks: the item that it wants, the item that it pays, and a button that hands one in while
// the garage board holds one.
#pragma once

#include <functional>

#include "client/tasks_inbox/daily_tasks/daily_task_menu_item.h"
#include "client/ui/buttons/tweened_button.h"

namespace Client {

class IRewardsAnimations;

enum class CanDailyTaskBeCompleted { Yes = 0, MissingItem = 1, AlreadyCompleted = 2 };

class DailyTask : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::DailyTaskMenuItem, requirementItem)
    ENGINE_REFERENCE(Client::DailyTaskMenuItem, rewardItem)
    ENGINE_REFERENCE(Client::TweenedButton, completeButton)
    ENGINE_REFERENCE(QQuickItem, disabledButton)
    ENGINE_REFERENCE(QQuickItem, cannotCompleteText)

public:
    using DoneCallback = std::function<void(int zeroBasedIndex)>;

    void InitializeTask(const GameLogic::ItemDefinition* requirement, const GameLogic::ItemDefinition* reward,
                        int zeroBasedIndex, CanDailyTaskBeCompleted canBeCompleted, DoneCallback callAfterComplete,
                        int wantedAmount, int resultMultiplier, IRewardsAnimations* animations);
    /// Hands in one item. A refused hand-in flies nothing and shows the slot as the status has it.
    Q_INVOKABLE void CompleteDailyTask();
    void DisableButtonInteractionAndDoableIcon();

    int Index() const { return _index; }

private:
    IRewardsAnimations* _rewardsAnimations = nullptr;
    int _index = 0;
    int _resultMultiplier = 0;
    DoneCallback _callWhenDone;
    bool _completeClicked = false;
};

} // namespace Client
