/*
 * Fills the level popup from the player model and runs the level-up that its button offers.
 * Opening it passes LevelUp in as the menu state's action, and the button calls that back after
 * the reward flights have started. One refresh redraws experience, rewards and offer together; it
 * runs on opening and again when the first flight lands, or at once if nothing flies. A content
 * version, raised by each redraw and on disposal, tells late landings that they have nothing left
 * to do.
 */
#include "client/ui/hud/player_level_popup.h"

#include "client/analytics/builders/player_analytics.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/board/flights/reward_animation_controller.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/story/director.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/hud/hud_popups.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "engine/tween/item_tweens.h"
#include "logic/actions/operations/level_operations.h"
#include "logic/actions/progress/level_up_action.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/player_level_data.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

void LevelUp() {
    // Comes first, since the analytics and the hotspots below read the player that the action has
    // changed.
    StaticActionExecutor::Instance().ExecuteAction(TryToDoPlayerLevelUp{});
    GenericAnalyticsExtensions::PlayerLeveledUp(Analytics(), *VantorClient::PlayerModel());
    // An area that opens at the new level shows so on its marker, and counts as a task that can be done.
    if (HotspotController* hotspots = HotspotController::Instance()) {
        hotspots->UpdateCompletableMergeGoalsAmount();
        hotspots->RecheckIfVisibleHotspotsCanBeUnlocked(VantorClient::PlayerModel()->PlayerLevel());
    }
    Director::NotifyAboutChange();
}

} // namespace

void ShowPlayerLevelPopupMenu(MenuController& menus) {
    if (menus.HasMenuOpen()) return;
    menus.Open(MenuTags::playerLevelPopupMenuTag, PlayerLevelPopupMenuState{LevelUp});
}

void PlayerLevelPopup::PopulateContent() {
    CLog::Log("PopulateContent");
    Director::NotifyAboutChange();
    // The bar's tween starts from the value it finds, so this makes it fill from empty at each
    // opening. A later refresh runs on from where the bar stands.
    _playerExperienceProgressBar->SetValue(0);
    UpdatePlayerLevelRelatedUI();
}

void PlayerLevelPopup::DisposeContent() {
    CLog::Log("DisposeContent");
    // Flights that are still under way carry the old version, so their landing no longer fills a
    // popup that has been emptied.
    ++_contentVersion;
    _playerExperienceProgressBarTween.Kill();
    for (Label* label : {_headerLabel, _playerLevelText, _experienceText, _mainText}) label->SetText("");
    SetActive(_levelUpConfettiFx, false);
    DisposeRewardItems();
}

void PlayerLevelPopup::UpdatePlayerLevelRelatedUI() {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return;

    ++_contentVersion;
    _playerLevelText->SetText(QString::number(player->PlayerLevel()));
    ShowExperience(*player);

    // Has to come before the new rewards are read, because it clears _rewards too. Without level
    // data the list then stays empty and the rewards area is hidden.
    DisposeRewardItems();
    if (const PlayerLevelData* level = player->ProgressState->CurrentLevelData(*player)) {
        _rewards = level->Rewards.OrEmpty();
        // Rewards beyond the last cell are dropped: five rewards with four cells leave the first
        // four. StartRewardFlights relies on this when it uses a reward's index to find its cell.
        _rewards.resize(std::min<size_t>(_rewards.size(), _rewardItems.size()));
    }
    ShowRewards(*player);
    ShowOffer(*player);
}

// Shows experience up to what the level needs: 30 of 120 gives "30/120" and a quarter of the bar,
// 130 of 120 gives "120/120" and a full one. The division runs only while the shown amount is
// below the need. Without level data the text is empty and the bar full.
void PlayerLevelPopup::ShowExperience(const PlayerModel& player) {
    float fraction = 1;
    _experienceText->SetText("");
    if (const PlayerLevelData* level = player.ProgressState->CurrentLevelData(player)) {
        const int64_t next = level->NextLevelExperience;
        const int64_t shown = std::min(player.Wallet->GetAmountOfExperience(), next);
        _experienceText->SetText(Format("{0}/{1}", shown, next));
        if (shown < next) fraction = static_cast<float>(shown) / static_cast<float>(next);
    }

    Slider* bar = _playerExperienceProgressBar;
    _playerExperienceProgressBarTween.Kill();
    _playerExperienceProgressBarTween =
        TweenValue(bar, bar->Value(), fraction, _progressBarTweenOptions, [bar](float value) { bar->SetValue(value); });
}

void PlayerLevelPopup::ShowRewards(const PlayerModel& player) {
    SetActive(_rewardsArea, !_rewards.empty());
    for (size_t index = 0; index < _rewardItems.size(); ++index) {
        SkeletonRewardItemIndicator* cell = _rewardItems[index];
        SetActive(cell, index < _rewards.size());
        if (index >= _rewards.size()) continue;

        cell->SetIndicator(_rewards[index], player, Menus(), DefaultIconLibrary());
        // Hidden until its turn: at the default spacing of 0.2 s the cells start to grow after 0,
        // 0.2 and 0.4 s, and so on.
        SetLocalScale(cell, 0);
        _rewardItemTweens.push_back(TweenLocalScale(cell, 1, _rewardItemAppearTweenOptions)
                                        .SetDelay(_rewardItemTweenSpacing * static_cast<float>(index)));
    }
}

void PlayerLevelPopup::ShowOffer(const PlayerModel& player) {
    // Kept for PositiveActionButton, which goes by this answer and does not ask again.
    _canBeCompleted = MasterFunctions::CanPlayerLevelUp(player);
    SetActive(_completeButton, _canBeCompleted);
    if (_canBeCompleted) {
        _headerLabel->SetText(LocMan::Get("PlayerLevel_Title_CanLevelUp"));
        _mainText->SetText(LocMan::Get("PlayerLevel_CanLevelUp"));
        _buttonLabelText->SetText(LocMan::Get("PlayerLevel_Button_CanLevelUp"));
        AudioExtensions::LevelUpAvailable(*SharedAudioPlayer());
        return;
    }

    const bool atTheTop = player.PlayerLevel() >= ProgressState::MaxLevel(player);
    _headerLabel->SetText(LocMan::Get("PlayerLevel_Title_CanNotLevelUp"));
    _mainText->SetText(LocMan::Get(atTheTop ? "PlayerLevel_MaxLevelReached" : "PlayerLevel_CanNotLevelUp"));
    _buttonLabelText->SetText(LocMan::Get("PlayerLevel_Button_CanNotLevelUp"));
}

void PlayerLevelPopup::PositiveActionButton() {
    CLog::Log("PositiveActionButton");
    if (Menus().RefusesClick(this) || !_canBeCompleted || !VantorClient::PlayerModel()) return;

    // Refuses further taps until a refresh has worked out the offer anew, so one offer cannot be
    // taken twice while its rewards fly.
    _canBeCompleted = false;
    // Before the level-up, while _rewards and the cells still belong to the level being completed.
    const bool somethingFlies = StartRewardFlights();
    const auto levelUp = MenuState().PositiveAction;
    levelUp();
    // Off and on again, so that confetti left active by an earlier level-up starts afresh.
    SetActive(_levelUpConfettiFx, false);
    SetActive(_levelUpConfettiFx, true);
    if (!somethingFlies) UpdatePlayerLevelRelatedUI();
}

bool PlayerLevelPopup::StartRewardFlights() {
    // Handed to each flight, but only the first landing refreshes. Three flights start at version
    // 4: the first finds 4 and redraws, which makes it 5, and the other two no longer match. The
    // reference covers a popup that is gone by then.
    const auto refreshOnce = [self = Engine::Ref(this), version = _contentVersion] {
        if (self && self->_contentVersion == version) self->UpdatePlayerLevelRelatedUI();
    };

    bool started = false;
    for (size_t index = 0; index < _rewards.size(); ++index) {
        const auto* item = _rewards[index].As<RewardItem>();
        // Other kinds of reward do not fly. A level that has only those returns false, and the
        // caller refreshes straight away.
        if (!item) continue;

        // A level gives one of each item, whatever amount its row names.
        const RewardList given{
            MakeShared<RewardItem>(MergeBoardId::Garage, item->Item(), 1, false, CurrencySource::GameEventLevelUp)};
        RewardAnimationController::Instance()->AnimateRewardsCollection(
            WorldPosition(_rewardItems[index]->VisualsGroup()), given, std::nullopt, refreshOnce);
        started = true;
    }
    return started;
}

void PlayerLevelPopup::DisposeRewardItems() {
    for (const Tween& tween : std::exchange(_rewardItemTweens, {})) tween.Kill();
    for (SkeletonRewardItemIndicator* cell : _rewardItems) cell->Dispose();
    _rewards.clear();
}

void LevelUpTextEffect::OnEnable() {
    constexpr float AppearSeconds = 0.5f;
    SetLocalScale(this, 0);
    TweenLocalScale(this, 1, AppearSeconds).SetEase(Ease::InCirc).SetOwner(this);
    StartRoutine(AnimateCharacters());
}

// The letters overlap: the first swells from 0.35 to 0.6 s, and the eleventh starts about 0.1 s
// after it, while the first is still growing.
Routine LevelUpTextEffect::AnimateCharacters() {
    constexpr float SwollenScale = 3;
    constexpr float SwellSeconds = 0.25f;
    constexpr float DelaySeconds = 0.35f;
    constexpr float SecondsBetweenCharacters = 0.01f;

    Label* label = RequireComponent<Label>(this);
    for (int index = 0; index < label->CharacterCount(); ++index) {
        const auto setScale = [label, index](float scale) { label->SetCharacterScale(index, scale); };
        setScale(1);
        TweenValue(this, 1, SwollenScale, SwellSeconds, setScale).SetEase(Ease::InOutSine).SetDelay(DelaySeconds);
        co_await WaitSeconds(SecondsBetweenCharacters);
    }
}

} // namespace Client
