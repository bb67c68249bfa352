// The counters of the title bar. While a reward flies to one, it keeps its old number; the first landing shows the new.
#pragma once

#include "client/board/flights/reward_destination.h"
#include "engine/graphics/label.h"
#include "engine/tween/tween_animation.h"
#include "sdk/core/nullable.h"
#include "sdk/core/time/vant_time.h"

namespace Client {

class CurrencyTitleBar : public Engine::Component, public IRewardDestination {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, text)
    ENGINE_OPTIONAL_REFERENCE(Engine::TweenAnimation, landingAnimation)

public:
    void SetAmount(int64_t amount);
    void StartReceiving() override { _isReceiving = true; }
    void FinishReceiving() override;

protected:
    virtual void UpdateAmount(int64_t amount);
    Engine::Label& AmountLabel() const { return *_text; }

private:
    int64_t _targetAmount = 0;
    bool _isReceiving = false;
};

/// Also counts down to the next refill or, behind an infinity sign, to the end of unlimited energy.
class EnergyTitleBar : public CurrencyTitleBar {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, timerText)
    ENGINE_REFERENCE(QQuickItem, timerBackground)
    ENGINE_REFERENCE(QQuickItem, infinityIcon)

public:
    void SetTargetTimer(Vantor::Nullable<Vantor::VantTime> target);
    /// After it is switched off, the number comes back with the next `SetAmount`.
    void SetInfiniteEnergyEnabled(bool enabled);

protected:
    void Update() override { UpdateTimer(); }
    void UpdateAmount(int64_t amount) override;

private:
    static constexpr int64_t NoTimer = -1;

    void UpdateTimer();

    Vantor::Nullable<Vantor::VantTime> _targetTimerValue;
    int64_t _currentTimeInSeconds = NoTimer;
    bool _infiniteEnergy = false;
};

} // namespace Client
