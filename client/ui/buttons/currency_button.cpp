/*
 * Keeps the chosen icon and the last amount apart, so that either can change without the other
 * being set again. Each setter stores its part and then works out anew which icon to show. A free
 * amount hides the icon but does not forget it.
 */
#include "client/ui/buttons/currency_button.h"

#include "client/ui/art/art_libraries.h"
#include "client/ui/art/screen_art.h"
#include "client/ui/buttons/tweened_button.h"
#include "engine/frame/guard.h"

namespace Client {

using namespace Engine;
using GameLogic::Currencies;

void CurrencyButton::SetCurrency(Currencies currency) {
    ShowIcon(DefaultIconLibrary().GetCurrencyIcon(currency));
}

void CurrencyButton::SetCurrency(GameLogic::EventCurrencyId eventCurrencyId, const GameLogic::PlayerModel& player) {
    ShowIcon(ScreenArt::EventCurrencySprite(eventCurrencyId, player));
}

void CurrencyButton::SetCurrencyAsTime() {
    ShowIcon(UiArt().TimeIcon());
}

void CurrencyButton::HideCurrency() {
    ShowIcon({});
}

void CurrencyButton::ShowIcon(const Sprite& icon) {
    _icon = icon;
    ShowIconUnlessFree();
}

void CurrencyButton::ShowIconUnlessFree() {
    // The kit's buttons hide an empty picture by themselves, and close the gap. What costs nothing names no currency.
    const bool free = _currentAmount && *_currentAmount < 1;
    _currencyImage->SetSource(free ? Sprite() : _icon);
}

void CurrencyButton::SetAmount(int64_t amount) {
    // The amount is stored and compared in one step, so a repeated call leaves the label and the
    // icon alone.
    if (std::exchange(_currentAmount, amount) == amount) return;

    ShowIconUnlessFree();
    if (amount < 1) return _buttonLabel->SetTextKey("MergeGridShop_Free");
    _buttonLabel->SetText(QString::number(amount));
}

void CurrencyButton::SetButtonText(QAnyStringView text) {
    _buttonLabel->SetText(text);
    // Forgetting the amount has two effects: the icon returns if the button was free, and a later
    // `SetAmount` with the old number writes the label again instead of being taken for a repeat.
    _currentAmount.reset();
    ShowIconUnlessFree();
}

void CurrencyButton::SetCurrencyAndAmount(Currencies currency, int64_t amount) {
    SetCurrency(currency);
    SetAmount(amount);
}

void CurrencyButton::SetCurrencyAndText(Currencies currency, QAnyStringView text) {
    SetCurrency(currency);
    SetButtonText(text);
}

void CurrencyButton::AssignAction(std::function<void()> action) {
    connect(RequireComponent<TweenedButton>(this), &TweenedButton::Pressed, this,
            [action = std::move(action)] { Guarded(action); });
}

} // namespace Client
