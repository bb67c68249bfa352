// The strip at the top of the screen: level, energy, coins and diamonds. Once a frame it compares what it shows with
// the player, and refreshes what differs. `TitleBar` is its object.
#pragma once

#include "client/app/singleton.h"
#include "client/ui/hud/title_bar_counters.h"
#include "engine/controls/slider.h"
#include "engine/tween/tween.h"
#include "logic/events/event_ids.h"
#include "logic/player/wallet/currencies.h"

namespace Client {

class TitleBarController : public SceneBoundSingleton<TitleBarController> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::CurrencyTitleBar, coins)
    ENGINE_REFERENCE(Client::CurrencyTitleBar, diamonds)
    ENGINE_REFERENCE(Client::EnergyTitleBar, energy)
    ENGINE_REFERENCE(Engine::Label, playerLevelText)
    ENGINE_REFERENCE(QQuickItem, playerLevelIcon)
    ENGINE_REFERENCE(QQuickItem, playerLevelIconParticles)
    ENGINE_REFERENCE(Engine::Slider, levelAndExperienceProgressBar)
    /// The bar's value without any experience: that much of it lies under the level's icon.
    ENGINE_PROPERTY(float, levelAndExperienceProgressBarMinValue, 0.35f)
    ENGINE_PROPERTY(Engine::TweenOptions, progressBarTweenOptions, 0.5f, Engine::Ease::OutCubic)
    /// It is repeated from its start, so its curve should return there.
    ENGINE_PROPERTY(Engine::TweenOptions, experienceIconTweenOptions, 0.9f, QEasingCurve::SineCurve)
    /// There and back.
    ENGINE_PROPERTY(Engine::TweenOptions, levelTextTweenOptions, 0.25f, Engine::Ease::OutQuad)
    ENGINE_PROPERTY(float, experienceIconTweenScale, 1.15f)
    ENGINE_PROPERTY(float, levelTextTweenScale, 1.6f)

public:
    Engine::Vector2 GetPlayerLevelPosition() const;

    /// For the landing of a collected item. The wallet holds its amount by then, so the counter shows the wallet's.
    void UpdateCurrencyAmount(GameLogic::Currencies currencyType, int64_t amount,
                              GameLogic::EventCurrencyId eventCurrency = nullptr);
    void UpdateInfiniteEnergy(bool enabled);
    void UpdateCoins();
    void UpdateDiamonds();
    void UpdateEnergy();
    void UpdatePlayerLevel();
    void UpdateProgressBar();

    Q_INVOKABLE void OpenPlayerLevelMenu();
    Q_INVOKABLE void BuyMoreEnergyButtonClicked();
    /// The counters of coins and diamonds lead to the screen that sells them (hud_button_taps.h).
    Q_INVOKABLE void CoinsTapped(QQuickItem* counter);
    Q_INVOKABLE void DiamondsTapped(QQuickItem* counter);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { StopLevelUpPulse(); }

private:
    struct Readings {
        int32_t Level = 0;
        int64_t Experience = 0;
        int64_t Coins = 0;
        int64_t Diamonds = 0;
        int64_t Energy = 0;
        bool InfiniteEnergy = false;
        /// The next refill, or the end of unlimited energy.
        Vantor::Nullable<Vantor::VantTime> EnergyTimer;
    };

    static Readings Read(const GameLogic::PlayerModel& player);
    void BumpLevelText();
    void StartLevelUpPulse();
    void StopLevelUpPulse();

    Readings _shown;
    Engine::Tween _playerExperienceProgressBarTween;
    Engine::Tween _playerExperienceIconTween;
    Engine::Tween _playerLevelTextTween;
};

} // namespace Client
