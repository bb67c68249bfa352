/*
 * Switches the badges of picture buttons, and scales labelled buttons in and out. Both kinds note
 * when a badge has been chosen, so that waking up clears the badges only if nobody has set one
 * before.
 */
#include "client/ui/buttons/icon_buttons.h"

#include "engine/tween/item_tweens.h"

namespace Client {

using namespace Engine;

void IconButton::Awake() {
    if (!_badgeChosen) HideAllBut(Badge::None);
}

void IconButton::ShowRedDot(bool state) {
    // The other badges go even when the state is false, which leaves the button with none.
    HideAllBut(Badge::Dot);
    _redDotIndicator->SetOn(state);
}

void IconButton::ShowRedDotAndNumber(int value) {
    HideAllBut(Badge::Number);
    _redDotNumberIndicator->ToggleTo(value);
}

void IconButton::ShowItemIndicator(IndicatorType type) {
    HideAllBut(Badge::Item);
    if (_itemIndicator) _itemIndicator->SetItem(type);
}

void IconButton::ShowItemIndicator(const GameLogic::PlayerReward* item) {
    HideAllBut(Badge::Item);
    if (_itemIndicator) _itemIndicator->SetRewardItem(item);
}

// Only hides: the caller shows its own badge afterwards. With `None` all three go.
void IconButton::HideAllBut(Badge badge) {
    _badgeChosen = true;
    if (badge != Badge::Dot) _redDotIndicator->SetOn(false);
    if (badge != Badge::Number) _redDotNumberIndicator->SetActive(false);
    if (badge != Badge::Item && _itemIndicator) _itemIndicator->SetActive(false);
}

void IconLabelButton::Awake() {
    if (!_badgeChosen) ShowRedDot(false);
}

void IconLabelButton::OnDisable() {
    // An instant show does not touch the scale, so a hidden button rests at its full size.
    _tween.Kill();
    SetLocalScale(this, 1);
}

void IconLabelButton::SetVisible(bool visible, bool instant) {
    if (instant) return SetActive(this, visible);
    if (visible == IsActiveSelf(this)) return;

    if (visible) {
        SetActive(this, true);
        TweenScale(0, 1);
    } else {
        TweenScale(1, 0).OnComplete([this] {
            // Deactivated first, so that the button does not flash at full size before it is gone.
            SetActive(this, false);
            SetLocalScale(this, 1);
        });
    }
}

// Sets the starting scale at once, and keeps the tween so that `OnDisable` can stop it.
Tween IconLabelButton::TweenScale(float from, float to) {
    SetLocalScale(this, from);
    _tween = TweenLocalScale(this, to, _tweenDuration).SetEase(Ease::InOutSine).SetOwner(this);
    return _tween;
}

void IconLabelButton::SetLabelText(QAnyStringView text) {
    if (_labelText) _labelText->SetText(text);
}

void IconLabelButton::ShowRedDot(bool show) {
    _badgeChosen = true;
    _redDotIndicator->SetOn(show);
}

} // namespace Client
