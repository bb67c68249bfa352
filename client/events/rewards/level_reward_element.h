// One cell of a reward bar: the first reward of a level, at the point of the bar where the level is reached. A reached
// level's cell is hidden; a cell that the bar makes starts at scale zero and grows in when it is first shown.
#pragma once

#include "client/board/indicators/reward_indicator.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "logic/player/rewards/player_reward.h"

namespace Client {

class LevelRewardElement : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The cell's visible body, which shakes and shrinks when its level is reached.
    ENGINE_REFERENCE(QQuickItem, rewardParent)
    /// Holds the reward's picture; the reward's flight starts here.
    ENGINE_REFERENCE(QQuickItem, visualParent)
    ENGINE_REFERENCE(Client::SkeletonRewardItemIndicator, rewardItemIndicator)
    ENGINE_PROPERTY(Engine::TweenOptions, appearTweenOptions, 0.3f, Engine::Ease::OutBack)

public:
    /// An empty list hides the indicator.
    void Initialize(bool unreached, MenuController& menus, const IconLibrary& iconLibrary,
                    const GameLogic::PlayerModel& player, const GameLogic::RewardList& levelRewards);

    void Enable() { Engine::SetActive(this, true); }
    void Disable() { Engine::SetActive(this, false); }
    void AnimationReset();
    void SetImageEnabled(bool enabled) { Engine::SetActive(_visualParent, enabled); }
    Engine::Vector2 GetImageWorldPos() const { return Engine::WorldPosition(_visualParent); }
    QQuickItem* GetAnimationTarget() const { return _rewardParent; }

protected:
    /// A new cell starts at scale zero.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void GrowIn();
};

} // namespace Client
