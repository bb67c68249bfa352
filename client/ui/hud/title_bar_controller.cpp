/*
 * Keeps the title bar in step with the player by comparing readings once a frame. Start takes the
 * first reading and draws everything; Update swaps in a new one and redraws only what differs from
 * the last. Landing flights can also push a counter through UpdateCurrencyAmount or
 * UpdateInfiniteEnergy between frames. The drawing methods read the player model afresh instead of
 * taking amounts from their callers. The level icon's pulse follows whether a level-up is
 * possible, and taps lead on to popups or to the registered HUD buttons.
 */
#include "client/ui/hud/title_bar_controller.h"

#include <algorithm>

#include "client/app/session/vantor_client.h"
#include "client/board/popups/supply_openers.h"
#include "client/ui/hud/player_level_popup.h"
#include "client/ui/navigation/hud_button_taps.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/sound/audio_player.h"
#include "engine/tween/item_tweens.h"
#include "logic/actions/operations/level_operations.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/player_level_data.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

// Needs a player model. Start, Update, UpdateCurrencyAmount and UpdateInfiniteEnergy return early
// without one, before they reach the methods that call this.
const PlayerModel& Player() {
    return *VantorClient::PlayerModel();
}

// From 0 to 1: 30 of 120 gives 0.25, and 150 of 120 gives 1. Reaching the need returns before the
// division, so a need of 0 with no experience gives 1 as well. Negative experience counts as 0.
float ExperienceFraction(const PlayerModel& player) {
    const PlayerLevelData* level = player.ProgressState->CurrentLevelData(player);
    if (!level) {
        CLog::Warning("[playerModel.PlayerLevel={0}] exceeds the defined levels, set progress as 1.",
                      player.PlayerLevel());
        return 1;
    }
    const int64_t experience = player.Wallet->GetAmountOfExperience();
    if (experience >= level->NextLevelExperience) return 1;
    return std::max(0.0f, static_cast<float>(experience) / static_cast<float>(level->NextLevelExperience));
}

} // namespace

TitleBarController::Readings TitleBarController::Read(const PlayerModel& player) {
    const Wallet& wallet = *player.Wallet;
    Readings readings{.Level = player.PlayerLevel(),
                      .Experience = wallet.GetAmountOfExperience(),
                      .Coins = wallet.GetAmountOfCoins(),
                      .Diamonds = wallet.GetAmountOfDiamonds(),
                      .Energy = wallet.GetAmountOfEnergy(),
                      .InfiniteEnergy = PlayerExtensions::HasInfiniteEnergy(player),
                      .EnergyTimer = wallet.GetNextPossibleEnergyRefillTime()};
    // While energy is infinite, the timer counts to the end of that instead of to the next refill.
    if (readings.InfiniteEnergy) readings.EnergyTimer = PlayerExtensions::GetEstimatedInfiniteEnergyEndTime(player);
    return readings;
}

void TitleBarController::Start() {
    if (!VantorClient::PlayerModel()) return;

    _shown = Read(Player());
    UpdateCoins();
    UpdateDiamonds();
    UpdatePlayerLevel();
    UpdateProgressBar();
    UpdateInfiniteEnergy(_shown.InfiniteEnergy);
}

void TitleBarController::Update() {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return;

    const Readings before = std::exchange(_shown, Read(*player));
    if (_shown.Level != before.Level) {
        BumpLevelText();
        UpdatePlayerLevel();
    }
    // The level counts too: a new level has its own need, so the same experience can fill another
    // part of the bar.
    if (_shown.Experience != before.Experience || _shown.Level != before.Level) UpdateProgressBar();
    if (_shown.Coins != before.Coins) UpdateCoins();
    if (_shown.Diamonds != before.Diamonds) UpdateDiamonds();
    // UpdateInfiniteEnergy redraws amount and timer itself, so the branch below is for changes
    // within the same mode.
    if (_shown.InfiniteEnergy != before.InfiniteEnergy) {
        UpdateInfiniteEnergy(_shown.InfiniteEnergy);
    } else if (_shown.Energy != before.Energy || _shown.EnergyTimer != before.EnergyTimer) {
        UpdateEnergy();
    }

    if (MasterFunctions::CanPlayerLevelUp(*player)) {
        StartLevelUpPulse();
    } else {
        StopLevelUpPulse();
    }
}

Vector2 TitleBarController::GetPlayerLevelPosition() const {
    return WorldPosition(_levelAndExperienceProgressBar);
}

// The currency only picks the counter; the amount passed in is ignored and the wallet's own is
// shown. Currencies other than these three change nothing here.
void TitleBarController::UpdateCurrencyAmount(Currencies currencyType, int64_t, EventCurrencyId) {
    if (!VantorClient::PlayerModel()) return;

    if (currencyType == Currencies::Coins) UpdateCoins();
    if (currencyType == Currencies::Diamonds) UpdateDiamonds();
    if (currencyType == Currencies::Energy) UpdateEnergy();
}

void TitleBarController::UpdateInfiniteEnergy(bool enabled) {
    if (!VantorClient::PlayerModel()) return;

    // Noted, so that the next frame puts it right if the energy has run out before its flight landed.
    _shown.InfiniteEnergy = enabled;
    _energy->SetInfiniteEnergyEnabled(enabled);
    UpdateEnergy();
}

void TitleBarController::UpdateCoins() {
    _coins->SetAmount(Player().Wallet->GetAmountOfCoins());
}

void TitleBarController::UpdateDiamonds() {
    _diamonds->SetAmount(Player().Wallet->GetAmountOfDiamonds());
}

void TitleBarController::UpdateEnergy() {
    // Read anew, since a landing can call this between frames, when _shown may lag behind the
    // wallet.
    const Readings current = Read(Player());
    _energy->SetAmount(current.Energy);
    _energy->SetTargetTimer(current.EnergyTimer);
}

void TitleBarController::UpdatePlayerLevel() {
    _playerLevelText->SetText(QString::number(Player().PlayerLevel()));
}

void TitleBarController::UpdateProgressBar() {
    Slider* bar = _levelAndExperienceProgressBar;
    // Even an empty bar keeps its minimum. With a minimum of 0.1, a fraction of 0.25 gives 0.1 +
    // 0.9 * 0.25 = 0.325.
    const float target = std::lerp(_levelAndExperienceProgressBarMinValue, 1.0f, ExperienceFraction(Player()));
    _playerExperienceProgressBarTween.Kill();
    _playerExperienceProgressBarTween =
        TweenValue(bar, bar->Value(), target, _progressBarTweenOptions, [bar](float value) { bar->SetValue(value); });
}

void TitleBarController::BumpLevelText() {
    _playerLevelTextTween.Kill();
    // A bump that is cut short leaves the text enlarged. The yoyo's second loop returns to the
    // scale it started from, so without this reset the text would stay too large.
    SetLocalScale(_playerLevelText, 1);
    _playerLevelTextTween =
        TweenLocalScale(_playerLevelText, _levelTextTweenScale, _levelTextTweenOptions).SetLoops(2, LoopType::Yoyo);
}

// Called in each frame in which a level-up is possible; the check lets the running pulse go on
// instead of starting it over.
void TitleBarController::StartLevelUpPulse() {
    if (_playerExperienceIconTween.IsActive()) return;

    SetActive(_playerLevelIconParticles, true);
    _playerExperienceIconTween =
        TweenLocalScale(_playerLevelIcon, _experienceIconTweenScale, _experienceIconTweenOptions).SetLoops(LoopForever);
}

void TitleBarController::StopLevelUpPulse() {
    if (!_playerExperienceIconTween.IsActive()) return;

    _playerExperienceIconTween.Kill();
    // Killing the tween leaves the icon at whatever scale the pulse had reached.
    SetLocalScale(_playerLevelIcon, 1);
    SetActive(_playerLevelIconParticles, false);
}

void TitleBarController::OpenPlayerLevelMenu() {
    // Sounds even when a popup is open and the call below therefore opens nothing.
    AudioExtensions::Click(SharedAudioPlayer());
    ShowPlayerLevelPopupMenu(*MenuController::Instance());
}

void TitleBarController::BuyMoreEnergyButtonClicked() {
    AudioExtensions::Click(SharedAudioPlayer());
    ShowBuyEnergyPopupMenu(*MenuController::Instance());
}

void TitleBarController::CoinsTapped(QQuickItem* counter) {
    if (counter) HudButtonTaps::Tap("Coins", *counter);
}

void TitleBarController::DiamondsTapped(QQuickItem* counter) {
    if (counter) HudButtonTaps::Tap("Diamonds", *counter);
}

} // namespace Client
