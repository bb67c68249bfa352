// A seasonal event's reward track: the reward bar, which fills with the player's new points and claims the levels
// that they reach, and below it a list of every level's reward from the last down to the first, which follows the bar.
// Its buttons lead to the event's board, its chest and its explanation.
#pragma once

#include "client/events/rewards/multi_level_reward_progress_bar.h"
#include "client/events/seasonal/milestone_reward_item_indicator.h"
#include "client/events/seasonal/seasonal_openers.h"
#include "client/ui/popups/popup_base.h"
#include "client/ui/timers/timer_control.h"

namespace Client {

class SeasonalEventRewardInfoPopup : public PopupBase<SeasonalEventRewardInfoMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, titleLabel)
    ENGINE_REFERENCE(Client::TimerControl, timer)
    ENGINE_REFERENCE(Engine::ScrollRect, rewardsScrollRect)
    ENGINE_REFERENCE(QQuickItem, rewardsParent)
    ENGINE_REFERENCE(Engine::Template, rewardTemplate)
    ENGINE_REFERENCE(QQuickItem, endingSoonParent)
    ENGINE_REFERENCE(Client::MultiLevelRewardProgressBar, levelProgressBar)
    ENGINE_REFERENCE(QQuickItem, eventInfoPopupButton)
    ENGINE_OPTIONAL_REFERENCE(Engine::Animator, chestAnimator)
    ENGINE_STRING(chestAnimationAddItem, "")
    ENGINE_PROPERTY(float, chestAnimationDelay, 0.3f)
    ENGINE_PROPERTY(float, focusSeconds, 0.4f)

public:
    Q_INVOKABLE void PlayButtonClicked();
    Q_INVOKABLE void ChestButtonClicked();
    Q_INVOKABLE void InfoButtonClicked();
    Q_INVOKABLE void RewardInfoButtonClicked() { InfoButtonClicked(); }
    /// Follows the bar's slider: the row of the next level fills with it, and turns claimed when it is full.
    void OnLevelProgressBarValueChanged();

    const std::vector<Engine::Ref<MilestoneRewardItemIndicator>>& Milestones() const { return _instantiatedItems; }
    int32_t FocusedLevel() const { return _focusedLevel; }
    void FocusOnLevel(int32_t level);
    void FocusOnLevelImmediately(int32_t level);

protected:
    void PopulateContent() override;
    void DisposeContent() override;
    /// The popup sets its list's position itself.
    void OnShowFinished() override {}
    void Update() override;

private:
    float FocusPositionOf(int32_t level) const;
    /// The list's padding at its "topPadding" or "bottomPadding".
    float Padding(const char* side) const;
    /// Of one row, without the list's padding.
    float ChildHeight() const;
    void ClearTweens();
    void ClearRewards();
    Engine::Routine PlayChestAnimation();

    std::vector<Engine::Ref<MilestoneRewardItemIndicator>> _instantiatedItems;
    int32_t _focusedLevel = 0;
    Engine::Tween _focusTween;
    float _lastSliderValue = -1;
};

} // namespace Client
