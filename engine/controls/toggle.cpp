/*
 * Switches a toggle on and off, moves its look along, and keeps its group to one toggle that is
 * on.
 */
#include "engine/controls/toggle.h"

namespace Engine {
namespace {

constexpr float GlideSeconds = 0.12f;

} // namespace

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;

    SetIsOnWithoutNotify(on);
    if (isComponentComplete()) Q_EMIT valueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    if (std::exchange(_isOn, on) == on) return;

    TakeOverGroup();
    Glide();
    Q_EMIT isOnChanged();
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Otherwise the old group would still switch this toggle off when another one takes over.
    if (_group && _group->_current == this) _group->_current = nullptr;
    _group = group;
    TakeOverGroup();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (!IsInteractable()) return;

    const bool mustStayOn = _isOn && _group && !_group->_allowSwitchOff;
    if (!mustStayOn) SetIsOn(!_isOn);
    // `clicked` follows even when the group kept the toggle on, and comes after any change of
    // state.
    Button::OnPointerClick(event);
}

void Toggle::TakeOverGroup() {
    if (!_isOn || !_group) return;

    // The new toggle is entered before the previous one goes off, whose `valueChanged` handlers
    // therefore run before this toggle's own signals.
    const Ref<Toggle> previous = std::exchange(_group->_current, this);
    if (previous && previous != this) previous->SetIsOn(false);
}

void Toggle::Glide() {
    const float amount = _isOn ? 1 : 0;
    _glide.Kill();
    if (isComponentComplete() && isVisible()) {
        _glide = TweenValue(this, _onAmount, amount, GlideSeconds, [this](float value) { _onAmount = value; });
    } else {
        _onAmount = amount;
    }
}

} // namespace Engine
