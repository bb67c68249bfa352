// A counter of one event currency under the title bar. It counts towards the wallet's amount; while a reward flight
// is landing on it, a direct set waits for the landing.
#pragma once

#include <functional>

#include "client/board/flights/reward_destination.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "logic/events/event_ids.h"

namespace Client {

class EventCurrencyItem : public Engine::Component, public IRewardDestination {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, currencyLabel)
    ENGINE_PROPERTY(Engine::TweenOptions, changeOptions, 1.0f, Engine::Ease::Linear)
    ENGINE_OBSERVABLE(QString, icon, "")

public:
    void Initialize(GameLogic::EventCurrencyId currencyId, std::function<void(GameLogic::EventCurrencyId)> clicked);

    GameLogic::EventCurrencyId CurrencyId() const { return _eventCurrencyId; }
    int64_t CurrentValue() const { return _currentValue; }
    int64_t AnimatedValue() const { return _animatedValue; }
    bool Visible() const;
    void SetVisible(bool visible);

    void ReadValueFromData();
    void AnimateValue(int64_t target);
    void SetValue(int64_t target);
    void OnCurrencyAdded(int64_t delta) { AnimateValue(_currentValue + delta); }
    void OnCurrencyRemoved(int64_t delta) { AnimateValue(_currentValue - delta); }
    void StartReceiving() override { _isReceiving = true; }
    void FinishReceiving() override;
    bool IsReceiving() const { return _isReceiving; }

    Q_INVOKABLE void ElementButtonClicked();

private:
    void UpdateText();

    GameLogic::EventCurrencyId _eventCurrencyId;
    std::function<void(GameLogic::EventCurrencyId)> _clickedCallback;
    bool _isReceiving = false;
    int64_t _animatedValue = 0;
    int64_t _currentValue = 0;
    Engine::Tween _valueTweener;
};

} // namespace Client
