// The popup behind the title bar's level: the experience so far, the level's rewards, and the button that levels up.
#pragma once

#include "client/board/indicators/reward_indicator.h"
#include "client/ui/popups/popup_base.h"
#include "engine/controls/slider.h"
#include "engine/graphics/label.h"
#include "logic/player/rewards/player_reward.h"

namespace Client {

struct PlayerLevelPopupMenuState {
    /// Levels the player up.
    std::function<void()> PositiveAction;
};

class PlayerLevelPopup : public PopupBase<PlayerLevelPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Engine::Label, playerLevelText)
    ENGINE_REFERENCE(Engine::Slider, playerExperienceProgressBar)
    ENGINE_REFERENCE(Engine::Label, experienceText)
    ENGINE_REFERENCE(Engine::Label, mainText)
    /// Hidden at a level without rewards.
    ENGINE_REFERENCE(QQuickItem, rewardsArea)
    ENGINE_REFERENCES(Client::SkeletonRewardItemIndicator, rewardItems)
    ENGINE_REFERENCE(QQuickItem, completeButton)
    ENGINE_REFERENCE(Engine::Label, buttonLabelText)
    ENGINE_REFERENCE(QQuickItem, levelUpConfettiFx)
    ENGINE_PROPERTY(Engine::TweenOptions, progressBarTweenOptions, 0.6f, Engine::Ease::OutCubic)
    ENGINE_PROPERTY(Engine::TweenOptions, rewardItemAppearTweenOptions, 0.3f, Engine::Ease::OutBack)
    ENGINE_PROPERTY(float, rewardItemTweenSpacing, 0.2f)

public:
    /// Sends the rewards flying and levels up. The new level is shown when the first of them has landed.
    Q_INVOKABLE void PositiveActionButton();

protected:
    void PopulateContent() override;
    void DisposeContent() override;

private:
    void UpdatePlayerLevelRelatedUI();
    void ShowExperience(const GameLogic::PlayerModel& player);
    void ShowRewards(const GameLogic::PlayerModel& player);
    void ShowOffer(const GameLogic::PlayerModel& player);
    bool StartRewardFlights();
    void DisposeRewardItems();

    /// Of the level that is shown, in the order of the cells.
    GameLogic::RewardList _rewards;
    bool _canBeCompleted = false;
    /// Changes whenever the content does, so that a landing can tell whether it still has something to refresh.
    int _contentVersion = 0;
    Engine::Tween _playerExperienceProgressBarTween;
    std::vector<Engine::Tween> _rewardItemTweens;
};

/// Pops its label in, and then swells one letter after the other.
class LevelUpTextEffect : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, nextLevelText)

public:
    void Initialize(int reachedLevel) { _nextLevelText->SetText(QString::number(reachedLevel)); }

protected:
    void OnEnable() override;
    void OnDisable() override { Engine::KillTweens(this); }

private:
    Engine::Routine AnimateCharacters();
};

/// Does nothing while a popup is open.
void ShowPlayerLevelPopupMenu(MenuController& menus);

} // namespace Client
