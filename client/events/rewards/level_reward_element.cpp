/*
 * Fills a reward cell for a level and brings its body back to rest, while the cell's own scale is
 * left to the grow-in, so that a used cell can show another level.
 */
#include "client/events/rewards/level_reward_element.h"

#include "engine/tween/item_tweens.h"

namespace Client {

using namespace Engine;

void LevelRewardElement::Initialize(bool unreached, MenuController& menus, const IconLibrary& iconLibrary,
                                    const GameLogic::PlayerModel& player, const GameLogic::RewardList& levelRewards) {
    SetActive(_rewardItemIndicator, !levelRewards.empty());
    if (!levelRewards.empty()) _rewardItemIndicator->SetIndicator(levelRewards.front(), player, menus, iconLibrary);

    if (!unreached) return Disable();
    Enable();
    AnimationReset();
    GrowIn();
}

void LevelRewardElement::AnimationReset() {
    // A shake or shrink still running would overwrite the scale set below.
    KillTweens(_rewardParent);
    SetActive(_rewardParent, true);
    SetLocalScale(_rewardParent, 1);
    SetImageEnabled(true);
}

void LevelRewardElement::OnEnable() {
    GrowIn();
}

void LevelRewardElement::GrowIn() {
    // A cell that has size or is already growing is left alone.
    if (LocalScale(this).x() > 0 || IsTweening(this)) return;
    TweenLocalScale(this, 1, _appearTweenOptions);
}

void LevelRewardElement::OnDestroy() {
    _rewardItemIndicator->Dispose();
}

} // namespace Client
