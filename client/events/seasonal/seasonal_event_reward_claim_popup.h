// The end of a seasonal event: a chest grows and opens, the rewards that the player has earned and not yet received
// fly out of it one after another, and the continue button resolves the event. A player who reached the last level
// sees its reward held back and revealed on its own, enlarged, after a first tap. Closed by the back key or a tap
// beside it, the event stays unresolved and its HUD button opens the claim again.
#pragma once

#include "client/board/indicators/reward_indicator.h"
#include "client/events/seasonal/seasonal_openers.h"
#include "client/ui/popups/popup_base.h"
#include "engine/skeleton/animator.h"

namespace Client {

class SeasonalEventRewardClaimPopup : public PopupBase<SeasonalEventRewardClaimMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, rewardsParent)
    ENGINE_REFERENCE(Engine::Template, rewardTemplate)
    ENGINE_REFERENCE(Engine::Animator, chestAnimator)
    ENGINE_REFERENCE(QQuickItem, continueButton)
    ENGINE_REFERENCE(QQuickItem, chest)
    ENGINE_REFERENCE(QQuickItem, chestFlyFromTransform)
    ENGINE_REFERENCE(QQuickItem, fxReward)
    ENGINE_PROPERTY(float, rewardSequenceStartDelay, 0.2f)
    ENGINE_PROPERTY(float, rewardAnimationsStartDelay, 0.5f)
    ENGINE_PROPERTY(float, rewardAppearTimeSpacing, 0.25f)
    ENGINE_PROPERTY(float, chestAppearSeconds, 0.4f)
    ENGINE_PROPERTY(float, rewardAppearSeconds, 0.45f)

public:
    Q_INVOKABLE void ClaimRewardsClicked();

    bool LastRewardClaimed() const { return _lastRewardClaimed; }
    const std::vector<Engine::Ref<RewardIndicatorBase>>& Cells() const { return _instantiatedItems; }

protected:
    void PopulateContent() override;
    void DisposeContent() override { ClearRewards(); }

private:
    GameLogic::RewardList CombinedRewards() const;
    RewardIndicatorBase* CreateRewardItem(const GameLogic::PlayerReward& reward);
    void AnimateRewardAppear(RewardIndicatorBase* cell, float delay, float endScale);
    void ClearRewards();
    Engine::Routine RewardSequence();
    Engine::Routine ShowContinueButton(float delay);

    std::vector<Engine::Ref<RewardIndicatorBase>> _instantiatedItems;
    bool _lastRewardClaimed = false;
    float _chestScale = 1;
};

} // namespace Client
