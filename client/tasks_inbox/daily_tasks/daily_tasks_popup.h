// The daily tasks: a row for each slot of the day, a bar of the slots done, the time that is left and the chest that
// the last hand-in opens.
#pragma once

#include <functional>
#include <vector>

#include "client/tasks_inbox/daily_tasks/daily_task_row.h"
#include "client/ui/popups/popup_base.h"
#include "engine/controls/slider.h"
#include "engine/tween/tween.h"
#include "sdk/core/time/vant_time.h"

namespace GameLogic {
class DailyTaskStatus;
}

namespace Client {

struct DailyTasksPopupMenuState {
    /// The actions change this object in place.
    Vantor::Ptr<GameLogic::DailyTaskStatus> DailyTaskStatus;
    /// When the popup was opened; the time that is left is not counted down.
    Vantor::VantTime CurrentTime;
    /// Whether the garage board shows an item of that type outside a bubble.
    std::function<bool(GameLogic::ItemType)> CheckItemAvailability;
    IRewardsAnimations* RewardsAnimations = nullptr;
};

class DailyTasksPopupMenuSection : public PopupBase<DailyTasksPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(QQuickItem, bottomSection)
    ENGINE_REFERENCE(Engine::Template, taskRow)
    ENGINE_REFERENCE(Engine::Label, timeLeftLabel)
    ENGINE_REFERENCE(Engine::Label, stepsDoneLabel)
    ENGINE_REFERENCE(Engine::Slider, progressbarFill)
    ENGINE_PROPERTY(QEasingCurve::Type, progressbarEase, QEasingCurve::OutCubic)
    ENGINE_REFERENCE(QQuickItem, chest)
    ENGINE_REFERENCE(Client::ItemFrame, chestItem)
    ENGINE_REFERENCE(Client::TweenedButton, completeClaimButton)
    ENGINE_REFERENCE(Engine::Label, completeClaimLabel)

public:
    static constexpr int FixedSteps = 6;
    static constexpr float StepAmount = 1.0f / FixedSteps;

    /// A slot as its row showed it before a hand-in.
    struct ShownSlot {
        int ZeroBasedIndex = 0;
        /// The start of the day that the slot belongs to.
        Vantor::VantTime Day;
        GameLogic::ItemType Wanted{};
        int32_t WantedAmount = 0;
        GameLogic::ItemType Result{};
        int32_t Multiplier = 0;
    };

    /// A hand-in's reward has landed. The day may have turned while it flew, and taken the slot away; the popup is
    /// null when it was released meanwhile, and then only the sound and the record remain.
    static void DailyTaskCompleted(DailyTasksPopupMenuSection* popup, const ShownSlot& handedIn);
    Q_INVOKABLE void ClaimCompleteReward();
    void ResetProgress();
    /// Shows the row's slot as the status has it now.
    void RefreshRow(DailyTask& row);

    const std::vector<Engine::Ref<DailyTask>>& Rows() const { return _dailyTasksUI; }

protected:
    void PopulateContent() override;
    void DisposeContent() override;

private:
    void InitializeRow(DailyTask& row, int slot, CanDailyTaskBeCompleted state, bool withCallback);
    CanDailyTaskBeCompleted StateOf(int slot) const;
    void SetBar(int completed, bool instant);
    void CheckIfClaimCompleteShouldBeVisible();
    /// Shows the hand-in's slot as done, and the rows that want the same item as the board has it now.
    void ShowHandIn(const ShownSlot& handedIn, const GameLogic::DailyTaskStatus& status);

    std::vector<Engine::Ref<DailyTask>> _dailyTasksUI;
    Engine::Tween _progressbarTween;
};

/// Rolls a new day of tasks first when the last one is over. Nothing outside a session.
void ShowDailyTasksMenu(MenuController& menus);

} // namespace Client
