// The popups that close a timed event: the end of a board event, which leads to its rewards when there are any; the
// end of a shop event, which turns the leftover currency into coins; and the chest of a board event, which lists the
// rewards that wait for its end. The two ends are left only through their buttons.
#pragma once

#include "client/board/indicators/reward_indicator.h"
#include "client/events/seasonal/seasonal_openers.h"
#include "client/ui/popups/popup_base.h"
#include "engine/graphics/picture.h"
#include "engine/skeleton/animator.h"

namespace Client {

class SeasonalBoardEventEndPopup : public PopupBase<SeasonalBoardEventEndMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, description)
    ENGINE_REFERENCE(Engine::Label, actionButtonLabel)
    ENGINE_OPTIONAL_REFERENCE(Engine::Animator, chestAnimator)

public:
    bool DoesSupportHardwareBackButton() const override { return false; }
    /// A tap beside it leaves it open: its button is the one way on, to the rewards.
    Q_INVOKABLE void NegativeActionDone() override {}
    Q_INVOKABLE void ConfirmButtonClicked();

protected:
    void PopulateContent() override;
    void DisposeContent() override {}
};

class SeasonalShopEventEndPopup : public PopupBase<SeasonalShopEventEndMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, currencyElement)
    ENGINE_REFERENCE(Engine::Picture, currencyIcon)
    ENGINE_REFERENCE(Engine::Label, currencyLabel)

public:
    bool DoesSupportHardwareBackButton() const override { return false; }
    /// A tap beside it leaves it open: its button is the one way on, and it pays.
    Q_INVOKABLE void NegativeActionDone() override {}
    Q_INVOKABLE void EndConfirmButtonClicked();

    /// Throws for a reward that is neither coins nor diamonds.
    static std::string GetRewardText(const GameLogic::PlayerReward* reward);

protected:
    void PopulateContent() override;
    void DisposeContent() override {}
};

class SeasonalEventChestInfoPopup : public PopupBase<SeasonalEventChestInfoMenuState> {
    Q_OBJECT
    QML_ELEMENT
    /// The list of the rewards, which an empty chest leaves out.
    ENGINE_REFERENCE(QQuickItem, rewardsScrollRect)
    ENGINE_REFERENCE(QQuickItem, rewardsParent)
    ENGINE_REFERENCE(Engine::Template, rewardTemplate)
    ENGINE_REFERENCE(QQuickItem, chestEmptyText)

public:
    const std::vector<Engine::Ref<SkeletonRewardItemIndicator>>& Cells() const { return _instantiatedItems; }

protected:
    void PopulateContent() override;
    void DisposeContent() override { ClearRewards(); }

private:
    void ClearRewards();

    std::vector<Engine::Ref<SkeletonRewardItemIndicator>> _instantiatedItems;
};

} // namespace Client
