/*
 * Shows the amount of one event currency and rolls the label to a new one. Two figures are kept:
 * _currentValue is the amount aimed at, and _animatedValue is the one that the label prints.
 * AnimateValue sets the first at once and lets a tween bring the second after it, while SetValue
 * and ReadValueFromData set both together.
 */
#include "client/events/hud/event_currency_item.h"

#include <cmath>

#include "client/app/session/vantor_client.h"
#include "client/events/event_currency_library.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"

namespace Client {

using namespace Engine;

void EventCurrencyItem::Initialize(GameLogic::EventCurrencyId currencyId,
                                   std::function<void(GameLogic::EventCurrencyId)> clicked) {
    _eventCurrencyId = currencyId;
    _clickedCallback = std::move(clicked);
    if (const auto player = VantorClient::PlayerModel()) _icon = EventCurrencyLibrary().GetSprite(currencyId, *player);
    ReadValueFromData();
}

bool EventCurrencyItem::Visible() const {
    return IsActiveSelf(this);
}

void EventCurrencyItem::SetVisible(bool visible) {
    SetActive(this, visible);
}

void EventCurrencyItem::ReadValueFromData() {
    const auto player = VantorClient::PlayerModel();
    if (!player) return;

    _animatedValue = _currentValue = player->Wallet->GetEventCurrencyCount(_eventCurrencyId);
    UpdateText();
}

void EventCurrencyItem::AnimateValue(int64_t target) {
    _currentValue = target;
    // Stops the earlier tween, since two would write _animatedValue in turn; the new one starts
    // from the figure reached so far.
    _valueTweener.Kill();
    // The tween runs over the share of the way, so that large amounts end on the wallet's figure and not on a
    // rounded float.
    const int64_t from = _animatedValue;
    // Halfway from 100 to 40 the share is 0.5 and the label shows 70; at share 1 the sum is
    // exactly the target.
    _valueTweener = TweenValue(this, 0, 1, _changeOptions, [this, from, target](float share) {
        _animatedValue = from + std::llround(static_cast<double>(target - from) * share);
        UpdateText();
    });
}

void EventCurrencyItem::SetValue(int64_t target) {
    _valueTweener.Kill();
    _animatedValue = _currentValue = target;
    // While receiving, the label keeps its old text. FinishReceiving clears the flag and starts a
    // tween, whose steps write the label even when both figures are already equal.
    if (!_isReceiving) UpdateText();
}

void EventCurrencyItem::FinishReceiving() {
    _isReceiving = false;
    AnimateValue(_currentValue);
}

void EventCurrencyItem::ElementButtonClicked() {
    if (_clickedCallback) _clickedCallback(_eventCurrencyId);
}

void EventCurrencyItem::UpdateText() {
    _currencyLabel->SetText(QString::number(_animatedValue));
}

} // namespace Client
