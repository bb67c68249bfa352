/*
 * Fills a reward row from one level's numbers and switches it between locked and claimed.
 * SetIndicator ends in SetClaimed, which sets the images and fills the bar of a claimed row, so a
 * later claim can take the same path with animation on. A tap runs the callback that the last
 * setup left, if there is one.
 */
#include "client/events/seasonal/milestone_reward_item_indicator.h"

#include <algorithm>

#include "client/board/popups/item_info_openers.h"
#include "client/ui/sound/audio_player.h"
#include "engine/tween/item_tweens.h"
#include "logic/events/levels/event_level_info.h"
#include "logic/player/rewards/rewards.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void MilestoneRewardItemIndicator::SetIndicator(int32_t milestoneLevel, int32_t milestonePointsFrom,
                                                int32_t milestonePointsTo, int32_t currentPoints, bool isClaimed,
                                                const EventLevelInfo& levelInfo, MenuController& menus,
                                                const IconLibrary& iconLibrary) {
    // Needs at least one reward, as front() on an empty list is undefined. Only the first is
    // shown.
    const Vantor::Shared<const PlayerReward> reward = levelInfo.Rewards->front();
    Setup(*reward, iconLibrary);
    _levelLabel->SetText(QString::number(milestoneLevel));
    const int32_t span = milestonePointsTo - milestonePointsFrom;
    // From 100 to 300 points, 150 gives 50 / 200 = 0.25, and 50 is raised from -0.25 to 0. A span
    // of zero or less counts as full and is never divided by.
    SetSliderValue(span <= 0 ? 1 : std::clamp(float(currentPoints - milestonePointsFrom) / float(span), 0.0f, 1.0f));

    const bool tellsOfItself =
        dynamic_cast<const RewardItem*>(reward.Get()) || dynamic_cast<const RewardDecoration*>(reward.Get());
    _viewCallback = nullptr;
    if (tellsOfItself) {
        // The callback shares ownership of the reward but refers to the menus, which must outlive
        // it.
        _viewCallback = [&menus, reward](bool) { ShowPlayerRewardInfoPopupMenu(menus, *reward); };
    }
    SetActive(_infoImage, tellsOfItself);
    SetClaimed(isClaimed, /*animate=*/false);
}

void MilestoneRewardItemIndicator::SetClaimed(bool isClaimed, bool animate) {
    _claimed = isClaimed;
    SetActive(_lockImage, !isClaimed);
    SetActive(_claimedImage, isClaimed);
    // Overrides the share of points set before, so SetIndicator has to set the slider first.
    if (isClaimed) SetSliderValue(1);
    SetMilestoneCompleted(isClaimed, animate);
}

void MilestoneRewardItemIndicator::SetMilestoneCompleted(bool completed, bool animate) {
    if (_milestoneImage) _milestoneImage->SetSource(completed ? _milestoneCompleteSprite : _milestoneIncompleteSprite);
    if (!animate) return;

    SetLocalScale(_claimedImage, 1.6f);
    TweenLocalScale(_claimedImage, 1.0f, Timing(0.35f)).SetEase(QEasingCurve::OutBack);
}

void MilestoneRewardItemIndicator::SetSliderValue(float value) {
    if (_progressSlider) _progressSlider->SetValue(value);
}

void MilestoneRewardItemIndicator::InfoButtonPressed() {
    AudioExtensions::Click(SharedAudioPlayer());
    if (const auto view = _viewCallback) view(true);
}

} // namespace Client
