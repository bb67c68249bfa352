// The strip at the top of the screen: level, energy, coins and diamonds, and the scene's `TitleBar`, which is what the
// screens see of it. Once a frame it compares what it shows with the player, and refreshes what differs. TitleBar.qml
// holds it.
#pragma once

#include "client/ui/hud/title_bar_counters.h"
#include "client/ui/navigation/title_bar.h"
#include "engine/controls/slider.h"
#include "engine/tween/tween.h"

namespace Client {

class TitleBarController : public TitleBar {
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
    /// Null unless one is awake.
    static TitleBarController* Instance() { return qobject_cast<TitleBarController*>(TitleBar::Instance()); }

    Engine::Vector2 GetPlayerLevelPosition() const override;
    void UpdateCurrencyAmount(GameLogic::Currencies currencyType, int64_t amount,
                              GameLogic::EventCurrencyId eventCurrency = nullptr) override;
    void UpdateInfiniteEnergy(bool enabled) override;
    void UpdateCoins();
    void UpdateDiamonds();
    void UpdateEnergy();
    void UpdatePlayerLevel();
    void UpdateProgressBar();

    Q_INVOKABLE void OpenPlayerLevelMenu();
    Q_INVOKABLE void BuyMoreEnergyButtonClicked();
    /// The counters of coins and diamonds lead to the screen that sells them (client/ui/navigation/hud_button_taps.h).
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
