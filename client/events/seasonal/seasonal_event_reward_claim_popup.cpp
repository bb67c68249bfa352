/*
 * Plays the claim of a finished board event's rewards. PopulateContent starts RewardSequence,
 * which opens the chest, flies the rewards out of it one after another and then shows the button.
 * When the player reached the last level, the final reward is held back: the first tap reveals it
 * alone, and the next one closes the popup and resolves the event. _lastRewardClaimed carries that
 * step between the sequence and the button's handler.
 */
#include "client/events/seasonal/seasonal_event_reward_claim_popup.h"

#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/events/popup_cells.h"
#include "client/story/director.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/sound/audio_player.h"
#include "engine/tween/item_tweens.h"
#include "logic/actions/events/board_event_actions.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/player/player_model.h"
#include "logic/player/rewards/reward_values.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

// Seconds, apart from the scale. The button follows at 1, a quarter of a second after the last
// reward sets off at 0.75.
constexpr float LastRewardDelay = 0.75f;
constexpr float LastRewardScale = 2.5f;
constexpr float LastRewardButtonDelay = 1;

void PlaySound(AudioTags tag) {
    if (IAudioPlayer* audio = SharedAudioPlayer()) audio->PlayOneShot(tag);
}

} // namespace

// Built anew from the menu state at each call. The sequence leaves out the last entry and the tap
// handler shows the last entry, so both must see the same order.
RewardList SeasonalEventRewardClaimPopup::CombinedRewards() const {
    return GameLogicExtensions::CombineSimilarRewards(MenuState().Rewards);
}

void SeasonalEventRewardClaimPopup::PopulateContent() {
    // The popup is filled again when one above it closes; the sequence then starts over.
    StopAllRoutines();
    ClearRewards();
    SetActive(_fxReward, false);
    SetActive(_chest, false);
    SetActive(_continueButton, false);
    // The button and the effect are hidden and the old cells gone by now, and no routine of an
    // earlier filling is left to show the button too soon.
    StartRoutine(RewardSequence());
}

Routine SeasonalEventRewardClaimPopup::RewardSequence() {
    _chestScale = LocalScale(_chest).x();
    SetLocalScale(_chest, 0.0f);
    SetActive(_chest, true);
    co_await WaitSeconds(_rewardSequenceStartDelay);

    TweenLocalScale(_chest, _chestScale, Timing(_chestAppearSeconds)).SetEase(QEasingCurve::OutBack).OnComplete([this] {
        _chestAnimator->Play("Chest_Open");
    });
    const RewardList combined = CombinedRewards();
    int32_t count = std::ssize(combined);
    _lastRewardClaimed = true;
    // The last level's reward waits for a tap of its own; with nothing to show, nothing is held back.
    if (MenuState().PlayerReachedLastLevel && count > 0) {
        // With five combined rewards, cells 0 to 3 are made here and the fifth waits for the tap.
        --count;
        _lastRewardClaimed = false;
    }
    for (int32_t i = 0; i < count; ++i) CreateRewardItem(*combined[i]);
    // Gives the cells their places, which AnimateRewardAppear reads as the ends of their flights.
    UpdateLayout(_rewardsParent);
    co_await WaitSeconds(_rewardAnimationsStartDelay);

    for (int32_t i = 0; i < std::ssize(_instantiatedItems); ++i) {
        AnimateRewardAppear(_instantiatedItems[i], _rewardAppearTimeSpacing * float(i), 1);
    }
    // Four cells set off at 0, 1, 2 and 3 spacings and the button comes at 5, two spacings after
    // the last. With no cells it comes after one.
    StartRoutine(ShowContinueButton(_rewardAppearTimeSpacing * float(count + 1)));
}

RewardIndicatorBase* SeasonalEventRewardClaimPopup::CreateRewardItem(const PlayerReward& reward) {
    auto* cell = Instantiate<RewardIndicatorBase>(_rewardTemplate.Get(), _rewardsParent);
    cell->Setup(reward, DefaultIconLibrary());
    SetLocalScale(cell->Object(), 1.0f);
    // Only the visuals shrink to nothing. The cell keeps its full scale, so it holds its place in
    // the layout while its reward is still unseen.
    if (QQuickItem* visuals = cell->VisualsGroup()) {
        SetLocalScale(visuals, 0.0f);
        SetLocalPosition(visuals, Vector2(0, 0));
    }
    _instantiatedItems.emplace_back(cell);
    return cell;
}

void SeasonalEventRewardClaimPopup::AnimateRewardAppear(RewardIndicatorBase* cell, float delay, float endScale) {
    QQuickItem* visuals = cell ? cell->VisualsGroup() : nullptr;
    if (!visuals) return;

    // Read before the visuals are moved to the chest, as this is where they fly back to. During
    // the delay they wait there at the scale of 0 that CreateRewardItem gave them.
    const Vector2 target = WorldPosition(visuals);
    SetWorldPosition(visuals, WorldPosition(_chestFlyFromTransform));
    const Timing timing(_rewardAppearSeconds);
    TweenWorldPosition(visuals, target, timing).SetDelay(delay).SetEase(QEasingCurve::OutQuad).OnStart([] {
        PlaySound(AudioTags::SfxButtonClick01);
    });
    TweenLocalScale(visuals, endScale, timing).SetDelay(delay).SetEase(QEasingCurve::OutBack);
}

Routine SeasonalEventRewardClaimPopup::ShowContinueButton(float delay) {
    co_await WaitSeconds(delay);
    SetActive(_continueButton, true);
}

// Without the last level, the first tap already closes and resolves. With it, the first tap goes
// to the lower half, which sets _lastRewardClaimed, and the second closes.
void SeasonalEventRewardClaimPopup::ClaimRewardsClicked() {
    if (!MenuState().PlayerReachedLastLevel || _lastRewardClaimed) {
        SetActive(_fxReward, false);
        // Taken before the popup closes, since the event is resolved only afterwards.
        const EventId eventId = MenuState().EventId;
        if (!Menus().NavigateBack(this)) return;

        const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
        const BoardEventInfo* info = player ? player->Config().BoardEvents.TryGetValue(eventId) : nullptr;
        if (!info) return;
        StaticActionExecutor::Instance().ExecuteAction(ResolveBoardEvent(*info));
        // Told after the action, so that the director looks at the state that it left.
        Director::NotifyAboutChange();
        return;
    }

    const RewardList combined = CombinedRewards();
    ClearRewards();
    if (!combined.empty()) {
        RewardIndicatorBase* cell = CreateRewardItem(*combined.back());
        UpdateLayout(_rewardsParent);
        // Hidden until the reward is on its way, so that a quick second tap cannot close the popup
        // before it is seen.
        SetActive(_continueButton, false);
        SetActive(_fxReward, true);
        StartRoutine(ShowContinueButton(LastRewardButtonDelay));
        AnimateRewardAppear(cell, LastRewardDelay, LastRewardScale);
        PlaySound(AudioTags::SfxLevelUpAvailable);
        _chestAnimator->Play("Chest_Open");
    }
    // Set even when there was nothing to show, so that the next tap closes the popup.
    _lastRewardClaimed = true;
}

void SeasonalEventRewardClaimPopup::ClearRewards() {
    PopupCells::Clear(_instantiatedItems);
}

} // namespace Client
