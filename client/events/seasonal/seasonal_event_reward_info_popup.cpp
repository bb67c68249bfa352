/*
 * Fills a popup from the board event's state, one row per level with the last level first, and
 * then keeps the rows in step with the progress bar. PopulateContent builds the rows and sets the
 * first scroll position; from then on Update polls the bar's slider and hands a changed value to
 * OnLevelProgressBarValueChanged, which fills one row, claims it when full and scrolls to it. The
 * state is looked up by event id whenever it is needed rather than kept. While the row list is
 * empty, Update and the slider handler do nothing.
 */
#include "client/events/seasonal/seasonal_event_reward_info_popup.h"

#include <algorithm>
#include <limits>

#include "client/app/session/vantor_client.h"
#include "client/board/flights/reward_animation_controller.h"
#include "client/events/popup_cells.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "engine/tween/item_tweens.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/game_event_extensions.h"
#include "logic/events/levels/event_level_info.h"
#include "logic/events/levels/event_levels.h"
#include "logic/player/player_model.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;
using Vantor::CLog;

namespace {

/// No level takes it, so the focus that follows a filling always moves the list, at level 0 too.
constexpr int32_t NoFocusedLevel = std::numeric_limits<int32_t>::min();

BoardEventModel* StateOf(EventId eventId) {
    const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
    return player ? player->BoardEvents->TryGetState(eventId) : nullptr;
}

} // namespace

void SeasonalEventRewardInfoPopup::PopulateContent() {
    ClearRewards();
    const BoardEventModel* state = StateOf(MenuState().EventId);
    const PlayerModel& player = *VantorClient::PlayerModel();
    if (!state) return;
    const BoardEventInfo& info = *state->ActivableInfo;
    const EventLevels& levels = *info.Levels;
    // The rows are already cleared here, so for a looping track Update finds nothing to do, and
    // the bar, title and timer stay untouched.
    if (levels.IsLooping()) {
        CLog::Error("Unsupported levels progression type for given popup [levels.Progression={0}]",
                    EventLevels::LevelProgression::Looping);
        return;
    }

    const int32_t level = state->Level;
    if (RewardAnimationController* flights = RewardAnimationController::Instance()) {
        _levelProgressBar->InitializeElement(LeveledEvent::ForBoardEvent(*state), Menus(), DefaultIconLibrary(),
                                             *flights);
    }

    SetActive(_endingSoonParent, GameEventExtensions::IsEndingSoon(info, player));
    _titleLabel->SetText(LocMan::Get(info.NameLocalizationId.OrEmpty()));
    SetActive(_eventInfoPopupButton, info.HasInfoPopup());
    if (const auto time = GameEventExtensions::GetActivationStartOrEnd(info, player)) {
        _timer->Stop();
        _timer->Initialize(time);
    } else {
        _timer->Hide();
    }

    const IconLibrary icons = DefaultIconLibrary();
    for (int32_t c = levels.Count(); c >= 1; --c) {
        auto* row = Instantiate<MilestoneRewardItemIndicator>(_rewardTemplate.Get(), _rewardsParent);
        // Row c spans the points from level c - 1 to level c, starting at 0 for the first, and its
        // info sits at index c - 1. With 10 levels, the row of level 10 lands at index 0 and that
        // of level 1 at index 9; the index arithmetic of the slider handler and of FocusPositionOf
        // relies on this order.
        row->SetIndicator(c, c == 1 ? 0 : levels.GetPointsAtLevel(c - 1), levels.GetPointsAtLevel(c), state->Points,
                          level >= c || state->ConsumedLevel >= c, *levels.LevelsInfos->at(c - 1), Menus(), icons);
        _instantiatedItems.emplace_back(row);
    }
    // FocusPositionOf reads the parent's height, so the new rows have to be laid out before the
    // focus is set.
    UpdateLayout(_rewardsParent);
    _focusedLevel = NoFocusedLevel;
    FocusOnLevelImmediately(level - 1);
    // Differs from a slider value of 0 or more, so the next Update passes the value on even if it
    // is the same as before the refill.
    _lastSliderValue = -1;
}

void SeasonalEventRewardInfoPopup::DisposeContent() {
    _focusedLevel = 0;
    // A running tween keeps writing to the scroll rect by itself, so it is stopped before the rows
    // go.
    ClearTweens();
    ClearRewards();
}

void SeasonalEventRewardInfoPopup::Update() {
    if (_instantiatedItems.empty()) return;
    const float value = _levelProgressBar->SliderValue();
    if (value == _lastSliderValue) return;

    _lastSliderValue = value;
    OnLevelProgressBarValueChanged();
}

void SeasonalEventRewardInfoPopup::OnLevelProgressBarValueChanged() {
    const BoardEventModel* state = StateOf(MenuState().EventId);
    if (_instantiatedItems.empty() || !state) return;
    const int32_t rows = std::ssize(_instantiatedItems);
    // The row being filled is that of level Level + 1. With 10 rows and Level 3 the index is 6,
    // the row of level 4; at Level 10 the result of -1 is clamped to 0, the top row.
    const int32_t index = std::clamp(rows - 1 - state->Level, 0, rows - 1);
    MilestoneRewardItemIndicator* row = _instantiatedItems[index];
    // A claimed row takes no more slider values, so the sound and the chest animation are not
    // repeated if the bar moves again while Level is unchanged.
    if (!row || row->IsClaimed()) return;

    const float value = _levelProgressBar->SliderValue();
    row->SetSliderValue(value);
    if (value < 1) return;

    row->SetClaimed(true, /*animate=*/true);
    // The focus counts levels from zero, so Level names the row just claimed: Level 3 scrolls to
    // the row of level 4.
    FocusOnLevel(state->Level);
    if (IAudioPlayer* audio = SharedAudioPlayer()) audio->PlayOneShot(AudioTags::SfxLevelUpAvailable);
    if (_chestAnimator && !_chestAnimationAddItem.empty()) StartRoutine(PlayChestAnimation());
}

Routine SeasonalEventRewardInfoPopup::PlayChestAnimation() {
    co_await WaitSeconds(_chestAnimationDelay);
    _chestAnimator->Play(QString::fromStdString(_chestAnimationAddItem));
}

float SeasonalEventRewardInfoPopup::Padding(const char* side) const {
    // A list laid out without padding has no such property, and so none.
    return _rewardsParent->property(side).toFloat();
}

float SeasonalEventRewardInfoPopup::ChildHeight() const {
    if (_instantiatedItems.empty()) return 0;
    const float rows = float(_rewardsParent->height()) - Padding("topPadding") - Padding("bottomPadding");
    return rows / float(_instantiatedItems.size());
}

float SeasonalEventRewardInfoPopup::FocusPositionOf(int32_t level) const {
    // The rows run from the last level at the top; the level's row is brought to the middle of the view.
    const float excess = float(_rewardsParent->height() - _rewardsScrollRect->height());
    // A list that fits its view has nothing to scroll, and returning here also keeps the division
    // below from dividing by zero.
    if (excess <= 0) return 1;
    const int32_t rows = std::ssize(_instantiatedItems);
    // PopulateContent passes -1 at level 0, which is raised to 0 and so means the first level's
    // row at the bottom.
    const float rowTop = Padding("topPadding") + ChildHeight() * float(rows - 1 - std::max(level, 0));
    // With 10 rows of 100, a top padding of 20, an excess of 600 and a view of 440, level 3 has
    // its row top at 620, so the offset is 620 - 170 = 450 and the position 0.25. The clamp keeps
    // rows near either end from scrolling past it: level 9 gives 1 and level 0 gives 0.
    const float offset = std::clamp(rowTop - float(_rewardsScrollRect->height() - ChildHeight()) / 2, 0.0f, excess);
    return 1 - offset / excess;
}

void SeasonalEventRewardInfoPopup::FocusOnLevelImmediately(int32_t level) {
    if (level == _focusedLevel) return;

    _focusedLevel = level;
    ClearTweens();
    _rewardsScrollRect->SetVerticalNormalizedPosition(FocusPositionOf(level));
}

void SeasonalEventRewardInfoPopup::FocusOnLevel(int32_t level) {
    if (level == _focusedLevel) return;

    // Noted when the movement starts, so another call for the same level does not restart the
    // tween.
    _focusedLevel = level;
    ClearTweens();
    ScrollRect* scroll = _rewardsScrollRect;
    _focusTween = TweenValue(this, scroll->VerticalNormalizedPosition(), FocusPositionOf(level), Timing(_focusSeconds),
                             [scroll](float value) { scroll->SetVerticalNormalizedPosition(value); });
}

void SeasonalEventRewardInfoPopup::ClearTweens() {
    if (_focusTween.IsActive()) _focusTween.Kill();
    _focusTween = {};
}

void SeasonalEventRewardInfoPopup::ClearRewards() {
    PopupCells::Clear(_instantiatedItems);
}

void SeasonalEventRewardInfoPopup::PlayButtonClicked() {
    // If the popup cannot be left, the click does nothing, not even a sound.
    if (!Menus().NavigateBack(this)) return;

    AudioExtensions::Click(SharedAudioPlayer());
    const BoardEventModel* state = StateOf(MenuState().EventId);
    PlayerModel* player = VantorClient::PlayerModel().Get();
    Hud* navigation = Hud::Instance();
    if (!state || !player || !navigation) return;

    const MergeBoardId own = state->GetBoardIdentifier();
    // Without a board of its own, or without access to it, the player is taken to the Garage.
    const MergeBoardId target = own != nullptr && state->HasItemAccessToBoard(*player) ? own : MergeBoardId::Garage;
    navigation->TransitionToMergeBoard(*player, target, /*forceVisualRebuild=*/true);
}

void SeasonalEventRewardInfoPopup::ChestButtonClicked() {
    AudioExtensions::Click(SharedAudioPlayer());
    ShowBoardEventChestInfoPopup(Menus(), MenuState().EventId);
}

void SeasonalEventRewardInfoPopup::InfoButtonClicked() {
    AudioExtensions::Click(SharedAudioPlayer());
    ShowBoardEventInfoPopup(Menus(), MenuState().EventId);
}

} // namespace Client
